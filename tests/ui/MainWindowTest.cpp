// The window as a user meets it, driven offscreen: start state, keys,
// presses compared pixel for pixel with the door core's own raster,
// messages, the credit bar, resizing and the layout on screens of several
// resolutions (one test run per screen, see CMakeLists.txt).

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AboutBox.h"
#include "Application.h"
#include "CorePicture.h"
#include "FormDesign.h"
#include "MainWindow.h"
#include "MemoLines.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "StaticText.h"
#include "UrlRecorder.h"
#include "WindowHarness.h"

namespace {

using harness::OffCentre;
using harness::ShowActive;
using harness::TMessageCloser;
using harness::TShownMessage;

// The memo's text before the first good press, one entry per line. The comparison is exact, so the
// double space in the first line and the blanks at the line ends belong to what is expected.
const QStringList kDescription = {
    QStringLiteral("An exercise to draw doors subdivided with  one or more "),
    QStringLiteral("vertical frames separated and divided by mullions of a "),
    QStringLiteral("given size.")};

// What a press with kInitialTexts and two sections writes. The width is (1018 - 3 * 35) / 2 =
// 456.5, cut to 456, because two sections need three mullions. The upper height is 2100 - 500 - 2
// * 35 = 1530 and the lower one 500 - 35 = 465. The two blanks at the end of the opening lines are
// compared too.
const QStringList kInitialSummary = {
    QStringLiteral("Door dimensions: 1018 W x 2100 H with 2 sections"),
    QStringLiteral("Mullion width is 35"),
    QStringLiteral("Upper Section openings: 456 W x 1530 H  "),
    QStringLiteral("Lower Section openings: 456 W x 465 H  ")};

// The texts of the four edit fields, kept as strings so that tests can also enter what is no
// number. Values are given by position, here and in the data rows, and the members share one type.
// A change of their order would therefore still compile but put texts into the wrong fields.
struct TFieldTexts {
  QString MullionW;
  QString MullionHOB;
  QString DoorW;
  QString DoorH;
};

// Mullion width 35, mullion height 500, door 1018 wide and 2100 high: the values the window starts
// with, as startState checks field by field.
const TFieldTexts kInitialTexts{QStringLiteral("35"), QStringLiteral("500"), QStringLiteral("1018"),
                                QStringLiteral("2100")};

// What each screen of the test runs must show, in device pixels.
struct TScreenLayout {
  // The key that screenLayout looks up. A screen with 120 logical dpi and a ratio of 2 counts as
  // 240, and so does one with 240 logical dpi and a ratio of 1.
  int Dpi;  // logical dpi times device pixel ratio
  QSize Client;
  QSize Image1;
  int FontPx;
};

// The 120 dpi row is the design's own size. The 96 dpi row is that size times 17/22, rounded: 609
// * 17 / 22 = 470.6 gives 471, and 1206 gives 932. The font goes by 96/120 instead, so 20 becomes
// 16. The 240 dpi row doubles the design.
constexpr TScreenLayout kScreenLayouts[] = {
    {96, {932, 551}, {471, 477}, 16},
    {120, {1206, 713}, {609, 617}, 20},
    {240, {2412, 1426}, {1218, 1234}, 40},
};

// Rounded to a whole number, because the result is compared for equality with the Dpi values in
// kScreenLayouts.
int ScreenDpi(const QWidget& widget) {
  return qRound(widget.screen()->logicalDotsPerInchY() * widget.screen()->devicePixelRatio());
}

// Sets the texts directly, without key events, so the focus stays where it was and a tab character
// or 3000 digits can be entered like other text.
void Type(TForm1& form, const TFieldTexts& texts) {
  form.MullionWEdt->setText(texts.MullionW);
  form.MullionHOBEdt->setText(texts.MullionHOB);
  form.DoorWEdt->setText(texts.DoorW);
  form.DoorHEdt->setText(texts.DoorH);
}

// The counterpart of Type; the values have to stand in the member order of TFieldTexts.
TFieldTexts Typed(const TForm1& form) {
  return {form.MullionWEdt->text(), form.MullionHOBEdt->text(), form.DoorWEdt->text(),
          form.DoorHEdt->text()};
}

// Splitting keeps empty parts and trailing blanks, so an empty memo gives a list of one empty
// string, not an empty list.
QStringList MemoLines(const TForm1& form) { return form.Memo1->toPlainText().split(u'\n'); }

// A printable name for the focus checks, so that a failed comparison tells which widget had the
// focus.
QString NameOf(const QWidget* widget) {
  if (!widget) return QStringLiteral("(none)");
  // An object name wins over the other forms, so a radio button that had one would no longer be
  // reported as group and caption.
  if (!widget->objectName().isEmpty()) return widget->objectName();
  if (const auto* item = qobject_cast<const QRadioButton*>(widget)) {
    // A radio button without a name is told by its group and caption: the second one of
    // NbrFramesGrp gives "NbrFramesGrp[2]". The button must have a parent widget here.
    return widget->parentWidget()->objectName() + u'[' + item->text() + u']';
  }
  // Last resort for other unnamed widgets: the class name at least hints at what took the focus.
  return QString::fromLatin1(widget->metaObject()->className());
}

// The picture area as the window has put it on the screen.
QImage ShownPicture(TForm1& form) { return harness::ShownPixels(form, *form.Image1); }

// A widget's size is in logical pixels, while grabbed images and the core's bitmap are in device
// pixels. Multiplying as QSizeF rounds once, at the end: 609 wide at a ratio of 2 gives 1218.
QSize DeviceSize(const QWidget& widget) {
  return (QSizeF(widget.size()) * widget.devicePixelRatioF()).toSize();
}

// The door core's own drawing of a press, on a fresh white bitmap.
QImage CoreRaster(const TFieldTexts& texts, int selectedIndex, QSize size) {
  // Named strings rather than temporaries, so that their characters stay alive until the function
  // returns, through both Press and Image.
  const std::string mullionW = texts.MullionW.toStdString();
  const std::string mullionHOB = texts.MullionHOB.toStdString();
  const std::string doorW = texts.DoorW.toStdString();
  const std::string doorH = texts.DoorH.toStdString();
  harness::TCorePicture picture(size);
  // The texts go in the member order of TFieldTexts. The index counts from 0, so index 1 stands
  // for two sections.
  picture.Press({mullionW, mullionHOB, doorW, doorH}, selectedIndex);
  return picture.Image();
}

// Empty when the images match; otherwise where they first differ.
QString Difference(const QImage& shown, const QImage& expected) {
  // Sizes come first: the loop below takes its bounds from the shown image and would otherwise
  // read outside a smaller expected one.
  if (shown.size() != expected.size()) {
    return QStringLiteral("size %1x%2, expected %3x%4")
        .arg(shown.width())
        .arg(shown.height())
        .arg(expected.width())
        .arg(expected.height());
  }
  // The scan goes on after the first difference, since the count tells a stray pixel from a wholly
  // different picture.
  qsizetype differing = 0;
  std::optional<QPoint> first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // pixel() converts to one common colour value, so the two images need not have the same
      // storage format.
      if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
      ++differing;
      if (!first) first = QPoint(x, y);
    }
  }
  // The empty string means equal. Callers compare the result with QString() instead of testing a
  // bool, so a failing test prints the description built below.
  if (differing == 0) return {};
  // Differences were counted, so the first point is set. The colours come out in hexadecimal,
  // alpha first, as in ffffffff for opaque white.
  return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
      .arg(differing)
      .arg(first->x())
      .arg(first->y())
      .arg(shown.pixel(*first), 8, 16)
      .arg(expected.pixel(*first), 8, 16);
}

// RGB32 has no transparency, so the pixels read back as opaque, whatever the alpha of the colour.
QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

// Makes the type usable in test tables through addColumn and QFETCH. The macro has to stand
// outside any namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(TFieldTexts)
Q_DECLARE_METATYPE(std::function<void(TForm1&)>)

class TForm1Test : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs the private slots in this order and calls a slot once for each row of the slot
  // named like it with _data added. The window tests create their own TForm1 on each call, so no
  // row depends on what an earlier one left behind.
  void startState();
  void controlSettings();
  void tabOrder();
  void keysDraw_data();
  void keysDraw();
  void pressDrawsWhatTheCoreDraws_data();
  void pressDrawsWhatTheCoreDraws();
  void badInputs_data();
  void badInputs();
  void creditBarClick_data();
  void creditBarClick();
  void aboutBox_data();
  void aboutBox();
  void aboutBoxOpensQtsOwn();
  void resizeKeepsThePicture_data();
  void resizeKeepsThePicture();
  void screenLayout();
  void designPlacement_data();
  void designPlacement();
  void labelsShowTheirWholeCaption_data();
  void labelsShowTheirWholeCaption();
  void radioGroupFillsColumnByColumn();
  void accessibleNames_data();
  void accessibleNames();
  void memoLines_data();
  void memoLines();
  void mulDiv_data();
  void mulDiv();
};

// Other tests build on this state: tabOrder counts its steps from the focused button, and keysDraw
// presses keys without choosing a control first.
void TForm1Test::startState() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));

  QCOMPARE(form.windowTitle(), QStringLiteral("Door Sketch"));
  const TFieldTexts texts = Typed(form);
  QCOMPARE(texts.DoorH, QStringLiteral("2100"));
  QCOMPARE(texts.DoorW, QStringLiteral("1018"));
  QCOMPARE(texts.MullionHOB, QStringLiteral("500"));
  QCOMPARE(texts.MullionW, QStringLiteral("35"));
  QCOMPARE(form.NbrFramesGrp->ItemIndex(), 1);
  // The index and the button's own checked state are looked at separately, as they could disagree.
  QVERIFY(form.NbrFramesGrp->Item(1)->isChecked());
  QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("DrawBtn"));
  QCOMPARE(MemoLines(form), kDescription);

  // The picture area shows the panel until the first press.
  QVERIFY(!form.Image1->HasPicture());
  // The colour is read from the panel instead of being written here, so the test holds under any
  // palette.
  const QColor panel = form.Panel1->palette().color(QPalette::Window);
  // Retried until it holds or times out, because painting may come some event loop rounds after
  // the window is shown.
  QTRY_COMPARE(Difference(ShownPicture(form), Filled(DeviceSize(*form.Image1), panel)), QString());
}

// Fonts, colours and captions that other tests would not notice. The window need not be shown for
// this.
void TForm1Test::controlSettings() {
  TForm1 form = TForm1::Create();
  // Expected font sizes are worked out for the form's own dpi, so the same checks hold on the
  // different test screens.
  const design::TDesignScale scale(form.logicalDpiY());

  QCOMPARE(form.font().family(), QStringLiteral("Arial"));
  QCOMPARE(form.font().pixelSize(), scale.FontPx(design::kFormFontPx));

  const TStaticText& credit = *form.StaticText1;
  QVERIFY(credit.text().contains(QStringLiteral("Door Sketch")));
  QCOMPARE(credit.font().family(), QStringLiteral("Arial"));
  QCOMPARE(credit.font().pixelSize(), scale.FontPx(design::kCreditFontPx));
  QVERIFY(credit.font().bold());
  QVERIFY(credit.font().underline());
  QCOMPARE(credit.palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The mask drops the vertical flags that alignment() returns together with the horizontal ones.
  QCOMPARE(credit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QCOMPARE(credit.cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(credit.focusPolicy(), Qt::NoFocus);

  const QPlainTextEdit& memo = *form.Memo1;
  QCOMPARE(memo.palette().color(QPalette::Base), QColor(255, 255, 234));
  QVERIFY(!memo.isReadOnly());
  QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  QCOMPARE(form.NbrFramesGrp->title(), QStringLiteral("Number of Subframes"));
  QCOMPARE(form.DrawBtn->text(), QStringLiteral("Draw it"));
  QCOMPARE(form.Label1->text(), QStringLiteral("Door Size (HxW)"));
  QCOMPARE(form.Label2->text(), QStringLiteral("x"));
  QCOMPARE(form.Label4->text(), QStringLiteral("Mullion height above base"));
  QCOMPARE(form.Label5->text(), QStringLiteral("Mullion Width"));
  QVERIFY(form.Label4->wordWrap());
  QVERIFY(form.Label5->wordWrap());
}

// The focus starts on DrawBtn, so the first Tab wraps round to Memo1 and the seventh comes back to
// the button, which closes the circle.
void TForm1Test::tabOrder() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  // The memo passes Tab on rather than taking it as text; the radio group
  // is one stop, at its chosen item; the credit bar takes no focus.
  const QStringList expected = {QStringLiteral("Memo1"),         QStringLiteral("NbrFramesGrp[2]"),
                                QStringLiteral("DoorHEdt"),      QStringLiteral("DoorWEdt"),
                                QStringLiteral("MullionHOBEdt"), QStringLiteral("MullionWEdt"),
                                QStringLiteral("DrawBtn")};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // The key goes to the window, not to a chosen widget, so Qt passes it to whatever has the
    // focus, as with a real keyboard.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    visited.append(NameOf(QApplication::focusWidget()));
  }
  QCOMPARE(visited, expected);
  // Had the memo taken its Tab as text, the description would now hold a tab character.
  QCOMPARE(MemoLines(form), kDescription);
}

// Return and the keypad's Enter are different key codes in Qt, so one working says nothing about
// the other.
void TForm1Test::keysDraw_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::newRow("Return") << Qt::Key_Return;
  QTest::newRow("keypad Enter") << Qt::Key_Enter;
  QTest::newRow("Space") << Qt::Key_Space;
}

// Nothing is typed or chosen before the key, so the press must use the initial values with two
// sections and give kInitialSummary.
void TForm1Test::keysDraw() {
  QFETCH(Qt::Key, key);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QTest::keyClick(form.windowHandle(), key);
  QCOMPARE(MemoLines(form), kInitialSummary);
  QVERIFY(form.Image1->HasPicture());
}

// The item is the index in the radio group, one less than the section count. With n sections the
// width of an opening is (door width - (n + 1) * mullion width) / n, cut to a whole number.
void TForm1Test::pressDrawsWhatTheCoreDraws_data() {
  QTest::addColumn<TFieldTexts>("texts");
  QTest::addColumn<int>("item");
  QTest::addColumn<QStringList>("summary");

  QTest::newRow("initial values") << kInitialTexts << 1 << kInitialSummary;
  // 1018 - 2 * 35 = 948. With one section the summary says "opening", while the first line keeps
  // the plural "1 sections".
  QTest::newRow("one section")
      << kInitialTexts << 0
      << QStringList{QStringLiteral("Door dimensions: 1018 W x 2100 H with 1 sections"),
                     QStringLiteral("Mullion width is 35"),
                     QStringLiteral("Upper Section opening: 948 W x 1530 H  "),
                     QStringLiteral("Lower Section opening: 948 W x 465 H  ")};
  // (1018 - 5 * 35) / 4 = 210.75, which is cut to 210, not rounded to 211.
  QTest::newRow("four sections")
      << kInitialTexts << 3
      << QStringList{QStringLiteral("Door dimensions: 1018 W x 2100 H with 4 sections"),
                     QStringLiteral("Mullion width is 35"),
                     QStringLiteral("Upper Section openings: 210 W x 1530 H  "),
                     QStringLiteral("Lower Section openings: 210 W x 465 H  ")};
  // A door wider than it is high, with none of the initial values: (3000 - 4 * 50) / 3 gives 933,
  // the upper height is 1000 - 400 - 2 * 50 = 500 and the lower one 400 - 50 = 350.
  QTest::newRow("wide door")
      << TFieldTexts{QStringLiteral("50"), QStringLiteral("400"), QStringLiteral("3000"),
                     QStringLiteral("1000")}
      << 2
      << QStringList{QStringLiteral("Door dimensions: 3000 W x 1000 H with 3 sections"),
                     QStringLiteral("Mullion width is 50"),
                     QStringLiteral("Upper Section openings: 933 W x 500 H  "),
                     QStringLiteral("Lower Section openings: 933 W x 350 H  ")};
}

// Checks a good press at three places: the summary in the memo, the size of the stored picture and
// the pixels on the screen, which must equal those the core draws by itself from the same input.
void TForm1Test::pressDrawsWhatTheCoreDraws() {
  QFETCH(TFieldTexts, texts);
  QFETCH(int, item);
  QFETCH(QStringList, summary);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));

  Type(form, texts);
  QTest::mouseClick(form.NbrFramesGrp->Item(item), Qt::LeftButton);
  QCOMPARE(form.NbrFramesGrp->ItemIndex(), item);
  // In place before the press, because a message box would otherwise hold up the test inside the
  // click. Here it also shows that no message came.
  TMessageCloser closer;
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);

  QCOMPARE(closer.Texts(), QStringList());
  QCOMPARE(MemoLines(form), summary);
  // The picture must have the screen's real resolution; one in logical pixels would be stretched
  // at a ratio of 2.
  QCOMPARE(form.Image1->Picture().size(), DeviceSize(*form.Image1));
  const QImage expected = CoreRaster(texts, item, DeviceSize(*form.Image1));
  QTRY_COMPARE(Difference(ShownPicture(form), expected), QString());
}

// Each row gives the four texts and the messages expected from them, in the order in which they
// must appear.
void TForm1Test::badInputs_data() {
  QTest::addColumn<TFieldTexts>("texts");
  QTest::addColumn<QStringList>("messages");

  const QString mullionW = QStringLiteral("Invalid Mullion Width");
  const QString doorW = QStringLiteral("Invalid Door Width");
  const QString doorH = QStringLiteral("Invalid Door Door Height");
  const QString hob = QStringLiteral("Invalid Mullion Height Above Base");
  // Starts from the good initial values and applies one change, so a row's messages can come only
  // from the fields it touches.
  auto with = [](auto change) {
    TFieldTexts texts = kInitialTexts;
    change(texts);
    return texts;
  };

  // The messages come as mullion width, door width, door height, mullion height, which is not the
  // member order of TFieldTexts.
  QTest::newRow("all four empty") << TFieldTexts{} << QStringList{mullionW, doorW, doorH, hob};
  QTest::newRow("mullion width and door width empty") << with([](TFieldTexts& t) {
    t.MullionW.clear();
    t.DoorW.clear();
  }) << QStringList{mullionW, doorW};
  QTest::newRow("door height with a trailing blank")
      << with([](TFieldTexts& t) { t.DoorH = QStringLiteral("2100 "); }) << QStringList{doorH};
  // 2100 - 2031 - 2 * 35 = -1, so the upper opening would have a negative height. The text itself
  // is a proper number; it is wrong only together with the door height and the mullion width.
  QTest::newRow("mullion one above the top")
      << with([](TFieldTexts& t) { t.MullionHOB = QStringLiteral("2031"); }) << QStringList{hob};
  QTest::newRow("negative mullion width")
      << with([](TFieldTexts& t) { t.MullionW = QStringLiteral("-35"); }) << QStringList{mullionW};
  // 3000 nines are digits throughout, yet far beyond any integer type, so this row is about
  // overflow, not about wrong characters.
  QTest::newRow("long text") << with([](TFieldTexts& t) { t.DoorW = QString(3000, u'9'); })
                             << QStringList{doorW};
  QTest::newRow("control character")
      << with([](TFieldTexts& t) { t.DoorW = QStringLiteral("10\t18"); }) << QStringList{doorW};
  // These characters are the digits 2100 in their full-width forms. Unicode classes them as
  // digits, but the field must refuse them.
  QTest::newRow("full-width digits")
      << with([](TFieldTexts& t) { t.DoorH = QStringLiteral("\uFF12\uFF11\uFF10\uFF10"); })
      << QStringList{doorH};
}

// A bad press shows its messages in order and changes nothing else: not on
// the very first press (which only turns the picture area white) and not
// after a drawing.
void TForm1Test::badInputs() {
  QFETCH(TFieldTexts, texts);
  QFETCH(QStringList, messages);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  // Taken at device size, since Difference reports images of unequal size as different before it
  // looks at a pixel.
  const QImage white = Filled(DeviceSize(*form.Image1), Qt::white);

  Type(form, texts);
  {
    // The inner block limits this closer to the bad press, so the good press further down runs
    // without one.
    TMessageCloser closer;
    QTest::mouseClick(form.DrawBtn, Qt::LeftButton);
    QCOMPARE(closer.Texts(), messages);
    for (const TShownMessage& message : closer.Messages) {
      QCOMPARE(message.Title, QApplication::applicationDisplayName());
      // One button means there is nothing to choose: the message can only be acknowledged.
      QCOMPARE(message.Buttons, 1);
      // One pixel is allowed, since a box cannot sit exactly in the middle when the two sizes
      // differ by an odd number.
      QVERIFY2(message.OffCentre <= 1, qPrintable(QString::number(message.OffCentre)));
    }
  }
  QCOMPARE(MemoLines(form), kDescription);
  QTRY_COMPARE(Difference(ShownPicture(form), white), QString());
  // The refused text must stay in its field for the user to correct. The door fields are checked
  // here, the mullion fields after the second press.
  QCOMPARE(Typed(form).DoorW, texts.DoorW);
  QCOMPARE(Typed(form).DoorH, texts.DoorH);

  Type(form, kInitialTexts);
  form.DrawBtn->click();
  // Waits until the drawing has reached the screen. Otherwise the next line could keep the old
  // white area as the picture to compare with.
  QTRY_VERIFY(!Difference(ShownPicture(form), white).isEmpty());
  const QImage drawn = ShownPicture(form);

  Type(form, texts);
  {
    TMessageCloser closer;
    form.DrawBtn->click();
    QCOMPARE(closer.Texts(), messages);
  }
  QCOMPARE(MemoLines(form), kInitialSummary);
  // One round of events and then a single comparison, not a retried one: nothing may change here,
  // and a retry would pass at once on the old pixels, before a wrong repaint had its turn.
  QCoreApplication::processEvents();
  QCOMPARE(Difference(ShownPicture(form), drawn), QString());
  QCOMPARE(Typed(form).MullionW, texts.MullionW);
  QCOMPARE(Typed(form).MullionHOB, texts.MullionHOB);
}

// The second column is the number of addresses the click must open: one for the left button, none
// for the others.
void TForm1Test::creditBarClick_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<int>("opened");
  QTest::newRow("left click") << Qt::LeftButton << 1;
  QTest::newRow("right click") << Qt::RightButton << 0;
  QTest::newRow("middle click") << Qt::MiddleButton << 0;
}

void TForm1Test::creditBarClick() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(int, opened);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  // Has to exist before the click, as it collects the addresses that the click opens.
  harness::TUrlRecorder browser;

  QTest::mouseClick(form.StaticText1, button);

  QCOMPARE(browser.Urls.size(), opened);
  for (const QUrl& url : browser.Urls) QCOMPARE(url, QUrl(QStringLiteral(DOORSKETCH_HOMEPAGE_URL)));
  // Clicking the bar must not take the focus away, so Return still draws afterwards.
  QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("DrawBtn"));
}

using TOpenAbout = std::function<void(TForm1&)>;

// The rows carry an action instead of a value: a function that brings up the about box in a given
// window. aboutBox then makes the same checks whichever way the box was opened.
void TForm1Test::aboutBox_data() {
  QTest::addColumn<TOpenAbout>("open");
  const auto helpKeyIn = [](const char* control) {
    // The pointer is captured, not the text, and the function runs long after this slot has
    // returned. That works because the names passed in are string literals, which last as long as
    // the program.
    return TOpenAbout([control](TForm1& form) {
      form.findChild<QWidget*>(QString::fromLatin1(control))->setFocus();
      // HelpContents stands for the platform's own help key, and the window passes it on to the
      // control that was just given the focus.
      QTest::keySequence(form.windowHandle(), QKeySequence::HelpContents);
    });
  };
  QTest::newRow("help key on the button") << helpKeyIn("DrawBtn");
  QTest::newRow("help key in a field") << helpKeyIn("DoorWEdt");
  QTest::newRow("help key in the text area") << helpKeyIn("Memo1");
  QTest::newRow("the picture's context menu") << TOpenAbout([](TForm1& form) {
    // Queued before the event is sent below, because the menu has to be answered while it is open,
    // and aboutBox looks for the box as soon as this function returns.
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      const QList<QAction*> entries = menu->actions();
      const auto about = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return entry->text() == QLatin1String("&About Door Sketch");
      });
      // The menu is closed even without the entry, so the test goes on and fails on the number of
      // boxes instead of waiting at an open menu.
      if (about == entries.end()) {
        menu->close();
        return;
      }
      // Return triggers the active entry, so the entry is made active first, as the arrow keys
      // would do.
      menu->setActiveAction(*about);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint inside(10, 10);
    // The event needs the same point twice, within the widget and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, form.Image1->mapToGlobal(inside));
    QApplication::sendEvent(form.Image1, &event);
  });
}

// Name, version, what it does, the page, the terms; the Qt it runs on,
// where Qt's licence texts and source are; OK the default.
void TForm1Test::aboutBox() {
  QFETCH(TOpenAbout, open);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QStringList buttons;
  QString defaultButton;
  // Buttons and default button can only be read while the box exists, so this function notes them
  // down then. The two variables it fills are declared before the closer and so outlive it.
  TMessageCloser closer([&](const QMessageBox& box) {
    for (const QAbstractButton* button : box.buttons()) buttons.append(button->text());
    if (box.defaultButton()) defaultButton = box.defaultButton()->text();
  });
  open(form);

  // Exactly one box, which also guards the call to front() below against an empty list.
  QCOMPARE(closer.Messages.size(), std::size_t{1});
  const TShownMessage& about = closer.Messages.front();
  QCOMPARE(about.Title, QStringLiteral("About Door Sketch"));
  // Parts are looked for rather than the whole text, so the wording between them may change. The
  // licence place is escaped because the box's text is HTML, where a character such as & is
  // written differently.
  for (const QString& part :
       {QStringLiteral("Door Sketch " DOORSKETCH_VERSION), QStringLiteral(DOORSKETCH_HOMEPAGE_URL),
        QStringLiteral("Draws a door"), QStringLiteral("Licence: proprietary"),
        QStringLiteral("running on Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("GNU Lesser General Public License"), QtLicencePlace().toHtmlEscaped(),
        QStringLiteral("download.qt.io")}) {
    QVERIFY2(about.Text.contains(part), qPrintable(part));
  }
  QVERIFY2(buttons.contains(QStringLiteral("About &Qt")), qPrintable(buttons.join(u',')));
  QCOMPARE(defaultButton, QStringLiteral("OK"));
  QCOMPARE(form.AboutAction->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

// Qt's own About Qt comes up over the program's, which comes back after it.
void TForm1Test::aboutBoxOpensQtsOwn() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QStringList titles;
  QTimer answer;
  // Each tick answers the box that is on top. The first sees the program's box and presses About
  // Qt, the next presses OK on Qt's box, and the last finds the program's box again and presses OK
  // there.
  answer.callOnTimeout([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Ticks that fall between two boxes, or before one is visible, must not add a title, or the
    // list would no longer match.
    if (!box || !box->isVisible()) return;
    titles.append(box->windowTitle());
    QAbstractButton* qt = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == QLatin1String("About &Qt")) qt = button;
    }
    // The first time About Qt; then OK on Qt's box and on the program's.
    if (qt && titles.size() == 1) {
      qt->click();
    } else {
      box->button(QMessageBox::Ok)->click();
    }
  });
  // Started before the action is triggered, since the titles are compared right after trigger()
  // returns, when the boxes must already have been answered.
  answer.start(0);
  form.AboutAction->trigger();
  QCOMPARE(titles, (QStringList{QStringLiteral("About Door Sketch"), QStringLiteral("About Qt"),
                                QStringLiteral("About Door Sketch")}));
}

// The sizes are added to the window's own. At 120 dpi the second row gives 1206 - 700 = 506 by 713
// - 400 = 313, less than the picture area's 609 by 617.
void TForm1Test::resizeKeepsThePicture_data() {
  QTest::addColumn<QSize>("change");
  QTest::newRow("larger") << QSize(300, 200);
  QTest::newRow("smaller than the picture area") << QSize(-700, -400);
}

// The panel and the credit bar follow the window; the picture area keeps
// its size, so the next drawing comes out the same.
void TForm1Test::resizeKeepsThePicture() {
  QFETCH(QSize, change);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const QRect picture = form.Image1->geometry();
  const int creditHeight = form.StaticText1->height();
  form.DrawBtn->click();
  QTRY_VERIFY(form.Image1->HasPicture());
  const QImage before = form.Image1->Picture();

  const QSize size = form.size() + change;
  form.resize(size);
  // A window system may apply a new size later, so the test waits for it, and then for the credit
  // bar, before it checks the other parts once.
  QTRY_COMPARE(form.size(), size);
  QTRY_COMPARE(form.StaticText1->geometry(),
               QRect(0, size.height() - creditHeight, size.width(), creditHeight));
  QCOMPARE(form.Panel1->geometry(), QRect(0, 0, size.width(), size.height() - creditHeight));
  QCOMPARE(form.Image1->geometry(), picture);

  form.DrawBtn->click();
  // Compares the stored pictures, not the screen, because in the smaller window part of the
  // picture area lies outside.
  QCOMPARE(Difference(form.Image1->Picture(), before), QString());
}

// Compares in device pixels, so a screen with doubled pixels is measured by what it really shows.
void TForm1Test::screenLayout() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const int dpi = ScreenDpi(form);
  const TScreenLayout* layout = nullptr;
  for (const TScreenLayout& candidate : kScreenLayouts) {
    if (candidate.Dpi == dpi) layout = &candidate;
  }
  // An unlisted resolution fails instead of being skipped, so a new test screen needs its own row
  // in kScreenLayouts.
  QVERIFY2(layout, qPrintable(QStringLiteral("no layout known for %1 dpi").arg(dpi)));

  const qreal ratio = form.devicePixelRatioF();
  // The ratio must be whole; with a fraction the device sizes below would depend on rounding.
  QCOMPARE(ratio, std::round(ratio));
  QCOMPARE(DeviceSize(form), layout->Client);
  QCOMPARE(DeviceSize(*form.Image1), layout->Image1);
  QCOMPARE(qRound(form.font().pixelSize() * ratio), layout->FontPx);

  QVERIFY2(OffCentre(form) <= 1, qPrintable(QString::number(OffCentre(form))));
}

// Places and sizes at 120 dpi, relative to the parent widget. They fit together with the 120 dpi
// row of kScreenLayouts: panel and credit bar add up to 690 + 23 = 713, and Image1 is 609 by 617.
void TForm1Test::designPlacement_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<bool>("sizedToText");

  const struct {
    const char* Name;
    QRect Rect;
    bool SizedToText;
  } table[] = {
      {"StaticText1", {0, 690, 1206, 23}, false}, {"Panel1", {0, 0, 1206, 690}, false},
      {"Image1", {576, 24, 609, 617}, false},     {"NbrFramesGrp", {32, 64, 225, 89}, false},
      {"Label1", {40, 184, 147, 23}, true},       {"DoorHEdt", {192, 184, 57, 31}, false},
      {"Label2", {256, 184, 9, 23}, true},        {"DoorWEdt", {272, 184, 57, 31}, false},
      {"Label4", {72, 232, 129, 49}, true},       {"MullionHOBEdt", {200, 240, 57, 31}, false},
      {"Label5", {72, 296, 121, 33}, true},       {"MullionWEdt", {200, 296, 49, 31}, false},
      {"DrawBtn", {40, 352, 417, 25}, false},     {"Memo1", {32, 400, 521, 273}, false},
  };
  for (const auto& row : table) {
    QTest::newRow(row.Name) << QString::fromLatin1(row.Name) << row.Rect << row.SizedToText;
  }
}

// At 120 logical dpi the design holds as drawn. Labels may grow where this
// font needs more room than the original's, but never move.
void TForm1Test::designPlacement() {
  QFETCH(QString, control);
  QFETCH(QRect, rect);
  QFETCH(bool, sizedToText);
  TForm1 form = TForm1::Create();
  // Logical dpi alone decides, so the test also runs on a screen with 120 logical dpi and a ratio
  // of 2, where logical sizes are the same.
  if (form.logicalDpiY() != design::kDesignDpi) QSKIP("the design's own scale is 120 logical dpi");
  QVERIFY(ShowActive(form));

  // Looked up by object name, so the names in the table must be those the form gives its controls.
  const QWidget* widget = form.findChild<QWidget*>(control);
  QVERIFY(widget);
  QCOMPARE(widget->pos(), rect.topLeft());
  if (sizedToText) {
    QVERIFY(widget->width() >= rect.width() && widget->height() >= rect.height());
    // Together with the line above, this leaves up to four pixels more in width and none in
    // height: Label1 may be 147 to 151 wide but must be 23 high.
    QVERIFY(widget->width() <= rect.width() + 4 && widget->height() <= rect.height());
  } else {
    QCOMPARE(widget->size(), rect.size());
  }
}

void TForm1Test::labelsShowTheirWholeCaption_data() {
  QTest::addColumn<QString>("label");
  for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) QTest::newRow(name) << name;
}

// Unlike designPlacement, this runs at any resolution, where rounded sizes and fonts could cut off
// a caption.
void TForm1Test::labelsShowTheirWholeCaption() {
  QFETCH(QString, label);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const auto* widget = form.findChild<QLabel*>(label);
  QVERIFY(widget);
  // A wrapping label has its width given and needs enough height for the lines that result; a
  // label of one line needs enough width.
  if (widget->wordWrap()) {
    QVERIFY(widget->height() >= widget->heightForWidth(widget->width()));
  } else {
    QVERIFY(widget->width() >= widget->sizeHint().width());
  }
}

// The four buttons stand in two columns, 1 above 2 on the left and 3 above 4 on the right. The
// checks compare cells with each other instead of with fixed numbers, so they hold at any
// resolution.
void TForm1Test::radioGroupFillsColumnByColumn() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const TRadioGroup& group = *form.NbrFramesGrp;
  QCOMPARE(group.Count(), 4);
  QRect cell[4];
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(group.Item(i)->text(), QString::number(i + 1));
    cell[i] = group.Item(i)->geometry();
  }
  QCOMPARE(cell[1].left(), cell[0].left());
  QVERIFY(cell[1].top() >= cell[0].bottom());
  QCOMPARE(cell[2].top(), cell[0].top());
  QVERIFY(cell[2].left() >= cell[0].right());
  QCOMPARE(cell[3].left(), cell[2].left());
  QCOMPARE(cell[3].top(), cell[1].top());
  // Button 4 is the one furthest to the right and down, so it would be the first to leave the
  // group box.
  QVERIFY(group.rect().contains(cell[3]));
}

// The last column names the label whose buddy the control is, or is empty where none is checked.
// Captions such as "x" for the door width say nothing when read aloud, so the name differs from
// the label there.
void TForm1Test::accessibleNames_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("buddyOf");

  QTest::newRow("DoorHEdt") << "DoorHEdt"
                            << "Door height"
                            << "Label1";
  QTest::newRow("DoorWEdt") << "DoorWEdt"
                            << "Door width"
                            << "Label2";
  QTest::newRow("MullionHOBEdt") << "MullionHOBEdt"
                                 << "Mullion height above base"
                                 << "Label4";
  QTest::newRow("MullionWEdt") << "MullionWEdt"
                               << "Mullion width"
                               << "Label5";
  QTest::newRow("NbrFramesGrp") << "NbrFramesGrp"
                                << "Number of Subframes"
                                << "";
  QTest::newRow("DrawBtn") << "DrawBtn"
                           << "Draw it"
                           << "";
  QTest::newRow("Image1") << "Image1"
                          << "Door picture"
                          << "";
  QTest::newRow("Memo1") << "Memo1"
                         << "Description and summary"
                         << "";
  QTest::newRow("Label1") << "Label1"
                          << "Door Size (HxW)"
                          << "";
  QTest::newRow("Panel1") << "Panel1"
                          << "Door"
                          << "";
}

void TForm1Test::accessibleNames() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, buddyOf);
  TForm1 form = TForm1::Create();
  QWidget* widget = form.findChild<QWidget*>(control);
  QVERIFY(widget);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  if (!buddyOf.isEmpty()) {
    const auto* label = form.findChild<QLabel*>(buddyOf);
    QVERIFY(label);
    // The buddy link is checked apart from the name, because a name set on the control itself
    // would be right even without the link.
    QCOMPARE(label->buddy(), widget);
  }
}

// The rows turn on empty lines. A memo holding one empty line reads the same as a memo with none,
// so the text alone cannot tell whether the next line needs a line break before it: "" and then
// "x" must give "\nx".
void TForm1Test::memoLines_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("clear");
  QTest::addColumn<QStringList>("added");
  QTest::addColumn<QString>("after");

  QTest::newRow("replaces the text") << "old\ntext" << true << QStringList{"a  ", "b"} << "a  \nb";
  QTest::newRow("empty line first") << "old" << true << QStringList{"", "x"} << "\nx";
  QTest::newRow("two empty lines") << "" << true << QStringList{"", ""} << "\n";
  // Here nothing was cleared and the memo started empty, so the first line must go in without a
  // break before it.
  QTest::newRow("empty line last") << "" << false << QStringList{"x", ""} << "x\n";
  QTest::newRow("adds below what is there") << "old" << false << QStringList{"new"} << "old\nnew";
}

void TForm1Test::memoLines() {
  QFETCH(QString, before);
  QFETCH(bool, clear);
  QFETCH(QStringList, added);
  QFETCH(QString, after);
  QPlainTextEdit memo(before);
  // Works on the memo declared above it, without a window; toPlainText then shows what was really
  // written.
  TMemoLines lines(memo);
  if (clear) lines.Clear();
  for (const QString& line : added) lines.Add(line.toStdString());
  QCOMPARE(memo.toPlainText(), after);
}

// The result is number * numerator / denominator, rounded to the nearest whole number. The first
// rows are real sizes from the layout: 617 * 17 / 22 = 476.8 gives 477.
void TForm1Test::mulDiv_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<int>("numerator");
  QTest::addColumn<int>("denominator");
  QTest::addColumn<int>("result");

  QTest::newRow("picture width at 96 dpi") << 609 << 17 << 22 << 471;
  QTest::newRow("picture height at 96 dpi") << 617 << 17 << 22 << 477;
  QTest::newRow("font at 96 dpi") << 20 << 96 << 120 << 16;
  // 2.5 becomes 3 and, in the next two rows, -2.5 becomes -3: halves go away from zero, whichever
  // operand carries the sign.
  QTest::newRow("half goes up") << 5 << 1 << 2 << 3;
  QTest::newRow("negative half goes down") << -5 << 1 << 2 << -3;
  QTest::newRow("negative denominator") << 5 << 1 << -2 << -3;
  // The product does not fit into 32 bits although the result does, so the multiplication has to
  // be done in a wider type.
  QTest::newRow("product beyond 32 bits") << 2147483647 << 22 << 22 << 2147483647;
  // Division by zero is answered with -1, which callers cannot tell from a true result of -1.
  QTest::newRow("zero denominator") << 7 << 1 << 0 << -1;
}

void TForm1Test::mulDiv() {
  QFETCH(int, number);
  QFETCH(int, numerator);
  QFETCH(int, denominator);
  QFETCH(int, result);
  QCOMPARE(design::MulDiv(number, numerator, denominator), result);
}

int main(int argc, char* argv[]) {
  // As the program starts: the tests must see its layout, not one of their own.
  TApplication application(argc, argv);
  // Created after the application, since the tests build widgets, which need one to exist.
  TForm1Test test;
  // The result is 0 when no test failed, so as exit code it tells the test runner how the run
  // went.
  return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
