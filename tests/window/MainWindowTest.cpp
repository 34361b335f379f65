// The window as a user meets it, driven offscreen: start state, keys,
// presses compared pixel for pixel with the door core's own raster,
// resizing and the layout on screens of several resolutions (one test run
// per screen, see CMakeLists.txt).

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "CorePicture.h"
#include "FormDesign.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "StaticText.h"
#include "WindowHarness.h"

namespace {

using doortest::DescriptionLines;
using doortest::DeviceSize;
using doortest::Difference;
using doortest::Enter;
using doortest::Entered;
using doortest::Filled;
using doortest::InitialEntry;
using doortest::InitialSummary;
using doortest::MemoLines;
using doortest::NameOf;
using doortest::OffCentre;
using doortest::ShowActive;
using doortest::ShownPicture;
using doortest::TDoorEntry;
using doortest::TMessageCloser;

// What each screen of the test runs must show, in device pixels.
struct TScreenLayout {
  int Dpi;  // logical dpi times device pixel ratio
  // The size of the whole window content in device pixels, credit bar included, since it is
  // compared with DeviceSize(form).
  QSize Client;
  QSize Image1;
  // Pixel size of the form's font times the ratio: a font of 20 on a screen at ratio 2 counts as
  // 40.
  int FontPx;
};

// The 240 row doubles the 120 row (1206 x 2 = 2412), but the 96 row is no such multiple: 1206 x
// 0.8 would give 965, not 932. A row for a further resolution therefore cannot be worked out from
// its dpi alone.
constexpr TScreenLayout kScreenLayouts[] = {
    {96, {932, 551}, {471, 477}, 16},
    {120, {1206, 713}, {609, 617}, 20},
    {240, {2412, 1426}, {1218, 1234}, 40},
};

// Multiplying makes 120 logical dpi at ratio 2 and 240 at ratio 1 the same screen, 240, as both
// need the same device pixels.
int ScreenDpi(const QWidget& widget) {
  return qRound(widget.screen()->logicalDotsPerInchY() * widget.screen()->devicePixelRatio());
}

// The door core's own drawing of a press, on a fresh white bitmap.
QImage CoreRaster(const TDoorEntry& entry, QSize size) {
  const std::string mullionW = entry.MullionW.toStdString();
  const std::string mullionHOB = entry.MullionHOB.toStdString();
  const std::string doorW = entry.DoorW.toStdString();
  const std::string doorH = entry.DoorH.toStdString();
  doortest::TCorePicture picture(size);
  // All four values are strings, so a swapped pair would still compile and merely draw another
  // door. The order is mullion width, mullion height, door width, door height, the same in which
  // the "wide door" row below fills its entry.
  picture.Press({mullionW, mullionHOB, doorW, doorH}, entry.Item);
  return picture.Image();
}

}  // namespace

// QTest runs the slots in the order declared and feeds each one from the slot of the same name
// ending in _data, where there is one. Every test builds its own TForm1, anew for each data row,
// so no text, choice or picture carries over.
class TForm1Test : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void controlSettings();
  void tabOrder();
  void keysDraw_data();
  void keysDraw();
  void pressDrawsWhatTheCoreDraws_data();
  void pressDrawsWhatTheCoreDraws();
  void resizeKeepsThePicture_data();
  void resizeKeepsThePicture();
  void screenLayout();
  void designPlacement_data();
  void designPlacement();
  void labelsShowTheirWholeCaption_data();
  void labelsShowTheirWholeCaption();
  void accessibleNames_data();
  void accessibleNames();
};

void TForm1Test::startState() {
  TForm1 form = TForm1::Create();
  // The focus check below needs an active window: QApplication::focusWidget() is null while none
  // of the program's windows has the focus.
  QVERIFY(ShowActive(form));

  QCOMPARE(form.windowTitle(), QStringLiteral("Door Sketch"));
  const TDoorEntry texts = Entered(form);
  QCOMPARE(texts.DoorH, QStringLiteral("2100"));
  QCOMPARE(texts.DoorW, QStringLiteral("1018"));
  QCOMPARE(texts.MullionHOB, QStringLiteral("500"));
  QCOMPARE(texts.MullionW, QStringLiteral("35"));
  // The index counts from 0, so 1 stands for two subframes. The next check asks the button itself,
  // so that the group's index and the mark the user sees cannot drift apart.
  QCOMPARE(form.NbrFramesGrp->ItemIndex(), 1);
  QVERIFY(form.NbrFramesGrp->Item(1)->isChecked());
  QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("DrawBtn"));
  QCOMPARE(MemoLines(form), DescriptionLines());

  // The picture area shows the panel until the first press.
  QVERIFY(!form.Image1->HasPicture());
  const QColor panel = form.Panel1->palette().color(QPalette::Window);
  // Painting follows the show through the event loop, so the comparison is repeated until the
  // pixels match or the time runs out.
  QTRY_COMPARE(Difference(ShownPicture(form), Filled(DeviceSize(*form.Image1), panel)), QString());
}

void TForm1Test::controlSettings() {
  TForm1 form = TForm1::Create();
  // The expected font sizes are scaled from the design by this form's own logical dpi, so the same
  // checks hold on every screen of the test runs.
  const design::TDesignScale scale(form.logicalDpiY());

  QCOMPARE(form.font().family(), QStringLiteral("Arial"));
  QCOMPARE(form.font().pixelSize(), scale.FontPx(design::kFormFontPx));

  const TStaticText& credit = *form.StaticText1;
  QVERIFY(credit.text().contains(QStringLiteral("Door Sketch")));
  QCOMPARE(credit.font().family(), QStringLiteral("Arial"));
  QCOMPARE(credit.font().pixelSize(), scale.FontPx(design::kCreditFontPx));
  QVERIFY(credit.font().bold());
  QVERIFY(credit.font().underline());
  // This blue holds only on a panel light enough for it to read; ThemeColoursTest.cpp covers the
  // panels where the bar changes to another colour.
  QCOMPARE(credit.palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The mask drops the vertical flags, which alignment() returns along with the horizontal ones.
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
  // Wrapping also decides how labelsShowTheirWholeCaption measures these two: by height, not by
  // width.
  QVERIFY(form.Label4->wordWrap());
  QVERIFY(form.Label5->wordWrap());

  // The desktop entry that Wayland and the desktops find the program by,
  // and its icon in every size it comes in, down to the smallest taskbar's.
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.doorsketch"));
  // The lists are compared in order, so the icon's sizes must come smallest first.
  QCOMPARE(form.windowIcon().availableSizes(),
           (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
}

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
  // The focus starts on DrawBtn, so the first Tab wraps round to Memo1 and the seventh comes back
  // to DrawBtn. Seven steps thus prove the whole ring; a control added to the tab order needs its
  // place in the expected list.
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // The key goes to the window, not to a chosen widget, so Qt itself delivers it to whatever has
    // the focus.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    visited.append(NameOf(QApplication::focusWidget()));
  }
  QCOMPARE(visited, expected);
  QCOMPARE(MemoLines(form), DescriptionLines());
}

void TForm1Test::keysDraw_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::newRow("Return") << Qt::Key_Return;
  QTest::newRow("keypad Enter") << Qt::Key_Enter;
  QTest::newRow("Space") << Qt::Key_Space;
}

void TForm1Test::keysDraw() {
  QFETCH(Qt::Key, key);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  // Nothing is clicked or focused first: the key works because DrawBtn holds the focus from the
  // start.
  QTest::keyClick(form.windowHandle(), key);
  QCOMPARE(MemoLines(form), InitialSummary());
  QVERIFY(form.Image1->HasPicture());
}

void TForm1Test::pressDrawsWhatTheCoreDraws_data() {
  QTest::addColumn<TDoorEntry>("entry");
  QTest::addColumn<QStringList>("summary");

  const auto withItem = [](int item) {
    TDoorEntry entry = InitialEntry();
    entry.Item = item;
    return entry;
  };
  QTest::newRow("initial values") << InitialEntry() << InitialSummary();
  // With one section the opening is the door less a mullion width on each side: 1018 - 2 x 35 =
  // 948. The upper height is 2100 - 500 - 2 x 35 = 1530, the lower 500 - 35 = 465. The text says
  // "opening" here and "openings" from two sections on, and the two blanks at the end of a line
  // count.
  QTest::newRow("one section")
      << withItem(0)
      << QStringList{QStringLiteral("Door dimensions: 1018 W x 2100 H with 1 sections"),
                     QStringLiteral("Mullion width is 35"),
                     QStringLiteral("Upper Section opening: 948 W x 1530 H  "),
                     QStringLiteral("Lower Section opening: 948 W x 465 H  ")};
  // Four sections have five uprights: (1018 - 5 x 35) / 4 = 210.75, shown as 210. The row thus
  // tells cutting off the fraction from rounding it.
  QTest::newRow("four sections")
      << withItem(3)
      << QStringList{QStringLiteral("Door dimensions: 1018 W x 2100 H with 4 sections"),
                     QStringLiteral("Mullion width is 35"),
                     QStringLiteral("Upper Section openings: 210 W x 1530 H  "),
                     QStringLiteral("Lower Section openings: 210 W x 465 H  ")};
  // Every value differs from the initial ones, so a field that failed to take its text would show.
  // Width: (3000 - 4 x 50) / 3 = 933.3, shown as 933; heights: 1000 - 400 - 2 x 50 = 500 and 400 -
  // 50 = 350.
  QTest::newRow("wide door")
      << TDoorEntry{QStringLiteral("50"), QStringLiteral("400"), QStringLiteral("3000"),
                    QStringLiteral("1000"), 2}
      << QStringList{QStringLiteral("Door dimensions: 3000 W x 1000 H with 3 sections"),
                     QStringLiteral("Mullion width is 50"),
                     QStringLiteral("Upper Section openings: 933 W x 500 H  "),
                     QStringLiteral("Lower Section openings: 933 W x 350 H  ")};
}

void TForm1Test::pressDrawsWhatTheCoreDraws() {
  QFETCH(TDoorEntry, entry);
  QFETCH(QStringList, summary);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));

  TDoorEntry typed = entry;
  // The typed entry keeps the item already chosen, which leaves the change of section to the mouse
  // click below.
  typed.Item = form.NbrFramesGrp->ItemIndex();
  Enter(form, typed);
  QTest::mouseClick(form.NbrFramesGrp->Item(entry.Item), Qt::LeftButton);
  QCOMPARE(form.NbrFramesGrp->ItemIndex(), entry.Item);
  // The closer must stand before the click: a modal message box would hold mouseClick until
  // something closed it.
  TMessageCloser closer;
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);

  QCOMPARE(closer.Texts(), QStringList());
  QCOMPARE(MemoLines(form), summary);
  QCOMPARE(form.Image1->Picture().size(), DeviceSize(*form.Image1));
  // The reference is drawn at the size in device pixels; at ratio 2 a raster of the logical size
  // would have half the width and height and could not match.
  const QImage expected = CoreRaster(entry, DeviceSize(*form.Image1));
  QTRY_COMPARE(Difference(ShownPicture(form), expected), QString());
}

void TForm1Test::resizeKeepsThePicture_data() {
  QTest::addColumn<QSize>("change");
  QTest::newRow("larger") << QSize(300, 200);
  // In logical pixels: a window of 932 x 551 shrinks to 232 x 151, less than its picture area of
  // 471 x 477 either way.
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
  // The window system may apply the new size later, hence the wait. A minimum size that stopped
  // the window short would fail here.
  QTRY_COMPARE(form.size(), size);
  QTRY_COMPARE(form.StaticText1->geometry(),
               QRect(0, size.height() - creditHeight, size.width(), creditHeight));
  // Bar and panel must fill the window with neither gap nor overlap. At 120 dpi, 1206 x 713 grown
  // by 300 x 200 is 1506 x 913: the bar, 23 high, starts at 890 and the panel is 1506 x 890.
  QCOMPARE(form.Panel1->geometry(), QRect(0, 0, size.width(), size.height() - creditHeight));
  QCOMPARE(form.Image1->geometry(), picture);

  form.DrawBtn->click();
  QCOMPARE(Difference(form.Image1->Picture(), before), QString());
}

void TForm1Test::screenLayout() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const int dpi = ScreenDpi(form);
  const TScreenLayout* layout = nullptr;
  for (const TScreenLayout& candidate : kScreenLayouts) {
    if (candidate.Dpi == dpi) layout = &candidate;
  }
  // A screen without a row fails instead of passing unmeasured, so a test run on a new resolution
  // needs its row first.
  QVERIFY2(layout, qPrintable(QStringLiteral("no layout known for %1 dpi").arg(dpi)));

  const qreal ratio = form.devicePixelRatioF();
  // Widget sizes are whole logical pixels, so exact device sizes can be expected only at a whole
  // ratio.
  QCOMPARE(ratio, std::round(ratio));
  QCOMPARE(DeviceSize(form), layout->Client);
  QCOMPARE(DeviceSize(*form.Image1), layout->Image1);
  QCOMPARE(qRound(form.font().pixelSize() * ratio), layout->FontPx);

  // One pixel is allowed because an odd remainder cannot be split evenly between two sides.
  QVERIFY2(OffCentre(form) <= 1, qPrintable(QString::number(OffCentre(form))));
}

void TForm1Test::designPlacement_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<bool>("sizedToText");

  // Each rectangle is x, y, width, height within the control's parent, as pos() reports it. Panel1
  // ends at 690 where StaticText1 begins, and 690 + 23 gives the client height of 713 in the 120
  // row of kScreenLayouts.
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
  // The test goes by logical dpi alone, so a screen of 120 at ratio 2 is checked as well, while
  // one of 96 skips every row.
  if (form.logicalDpiY() != design::kDesignDpi) QSKIP("the design's own scale is 120 logical dpi");
  QVERIFY(ShowActive(form));

  const QWidget* widget = form.findChild<QWidget*>(control);
  QVERIFY(widget);
  QCOMPARE(widget->pos(), rect.topLeft());
  if (sizedToText) {
    QVERIFY(widget->width() >= rect.width() && widget->height() >= rect.height());
    // With the line above, this leaves the height no room at all and the width up to 4 pixels:
    // Label1 may be 147 to 151 wide but must be 23 high.
    QVERIFY(widget->width() <= rect.width() + 4 && widget->height() <= rect.height());
  } else {
    QCOMPARE(widget->size(), rect.size());
  }
}

void TForm1Test::labelsShowTheirWholeCaption_data() {
  QTest::addColumn<QString>("label");
  for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) QTest::newRow(name) << name;
}

void TForm1Test::labelsShowTheirWholeCaption() {
  QFETCH(QString, label);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const auto* widget = form.findChild<QLabel*>(label);
  QVERIFY(widget);
  // A wrapped caption is cut off at the bottom, so its height must suffice for the width it has.
  // An unwrapped one is cut off at the side, so its width is measured against the size hint.
  if (widget->wordWrap()) {
    QVERIFY(widget->height() >= widget->heightForWidth(widget->width()));
  } else {
    QVERIFY(widget->width() >= widget->sizeHint().width());
  }
}

void TForm1Test::accessibleNames_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("buddyOf");
  QTest::addColumn<QString>("description");

  QTest::newRow("DoorHEdt") << "DoorHEdt"
                            << "Door height"
                            << "Label1"
                            << "";
  // The label before this field reads just "x", so the field needs an accessible name of its own;
  // the buddy's text would tell a listener nothing.
  QTest::newRow("DoorWEdt") << "DoorWEdt"
                            << "Door width"
                            << "Label2"
                            << "";
  QTest::newRow("MullionHOBEdt") << "MullionHOBEdt"
                                 << "Mullion height above base"
                                 << "Label4"
                                 << "";
  QTest::newRow("MullionWEdt") << "MullionWEdt"
                               << "Mullion width"
                               << "Label5"
                               << "";
  QTest::newRow("NbrFramesGrp") << "NbrFramesGrp"
                                << "Number of Subframes"
                                << ""
                                << "";
  QTest::newRow("DrawBtn") << "DrawBtn"
                           << "Draw it"
                           << ""
                           << "";
  QTest::newRow("Image1") << "Image1"
                          << "Door picture"
                          << ""
                          << "The door drawn to scale, outlines only";
  QTest::newRow("Memo1") << "Memo1"
                         << "Description and summary"
                         << ""
                         << "";
  QTest::newRow("Label1") << "Label1"
                          << "Door Size (HxW)"
                          << ""
                          << "";
  // The literals and the version macro are joined at compile time. QTest reads a char string in a
  // row as UTF-8, which the dash and the apostrophe depend on.
  QTest::newRow("StaticText1") << "StaticText1"
                               << "Door Sketch " DOORSKETCH_VERSION
                                  " \u2014 visit the project\u2019s web page"
                               << ""
                               << "Opens the project\u2019s web page";
  QTest::newRow("Panel1") << "Panel1"
                          << "Door"
                          << ""
                          << "";
}

void TForm1Test::accessibleNames() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, buddyOf);
  QFETCH(QString, description);
  TForm1 form = TForm1::Create();
  // The form is never shown here: names, descriptions and buddies can be read from hidden widgets.
  QWidget* widget = form.findChild<QWidget*>(control);
  QVERIFY(widget);
  // Qt keeps and frees this interface itself, so it must not be deleted.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  QCOMPARE(accessible->text(QAccessible::Description), description);
  // Only the rows that name a label go on to check that it points back at this control.
  if (!buddyOf.isEmpty()) {
    const auto* label = form.findChild<QLabel*>(buddyOf);
    QVERIFY(label);
    QCOMPARE(label->buddy(), widget);
  }
}

int main(int argc, char* argv[]) {
  // As the program starts: the tests must see its layout, not one of their own.
  TApplication application(argc, argv);
  TForm1Test test;
  // qExec returns the number of failed tests, so the program's exit code is zero only when all of
  // them pass.
  return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
