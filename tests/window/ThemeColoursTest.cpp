// The window under the colours of light and dark desktops, offscreen. The
// window follows the desktop's palette, except where it fixes a colour of
// its own: the memo's cream, with black text and a selection that read on
// it, and the credit bar's blue, which gives way to a readable link colour
// on a panel where it would not read. Measured on the pixels shown, as
// contrast ratios.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include "Application.h"
#include "MainWindow.h"
#include "RadioGroup.h"
#include "ReadableColours.h"
#include "StaticText.h"
#include "TextInk.h"
#include "WindowHarness.h"

namespace {

const QColor kCream(255, 255, 234);
const QColor kCreditBlue(0, 0, 255);

// The colours a desktop theme hands to Qt, as its platform theme sets them.
struct TDesktopColours {
  QColor Window, WindowText, Base, Text, Highlight, HighlightedText, Link;
};

// What Qt's GTK platform theme gives under Adwaita and Adwaita:dark.
const TDesktopColours kAdwaita{{239, 239, 239}, Qt::black, Qt::white,  Qt::black,
                               {48, 140, 198},  Qt::white, {0, 0, 255}};
const TDesktopColours kAdwaitaDark{{50, 50, 50},   {240, 240, 240}, {36, 36, 36},  {240, 240, 240},
                                   {48, 140, 198}, {240, 240, 240}, {48, 140, 198}};

QPalette DesktopPalette(const TDesktopColours& colours) {
  QPalette palette(colours.Window, colours.Window);
  palette.setColor(QPalette::WindowText, colours.WindowText);
  palette.setColor(QPalette::ButtonText, colours.WindowText);
  palette.setColor(QPalette::Base, colours.Base);
  palette.setColor(QPalette::Text, colours.Text);
  palette.setColor(QPalette::Highlight, colours.Highlight);
  palette.setColor(QPalette::HighlightedText, colours.HighlightedText);
  palette.setColor(QPalette::Link, colours.Link);
  return palette;
}

// A rectangle of a widget as the window shows it on the screen.
QImage Shown(const QWidget& widget, const QRect& rect) {
  return doortest::ShownPixels(*widget.window(), widget, rect);
}

// The memo's first line, from its first character to its last.
QRect FirstLine(const QPlainTextEdit& memo) {
  const QTextBlock first = memo.document()->firstBlock();
  QTextCursor start(first);
  QTextCursor end(first);
  end.movePosition(QTextCursor::EndOfLine);
  const QRect left = memo.cursorRect(start);
  const QRect right = memo.cursorRect(end);
  return QRect(QPoint(left.right() + 1, left.top()), QPoint(right.left() - 1, left.bottom()));
}

// Restores the application's palette when a test ends, pass or fail.
class TPaletteScope {
 public:
  explicit TPaletteScope(const QPalette& palette) : Saved_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~TPaletteScope() { QApplication::setPalette(Saved_); }
  TPaletteScope(const TPaletteScope&) = delete;
  TPaletteScope& operator=(const TPaletteScope&) = delete;

 private:
  QPalette Saved_;
};

bool ShowExposed(TForm1& form) {
  form.show();
  return QTest::qWaitForWindowExposed(&form);
}

}  // namespace

Q_DECLARE_METATYPE(TDesktopColours)

class TThemeColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatio_data();
  void contrastRatio();
  void readableLinkColour_data();
  void readableLinkColour();
  void windowOnDesktop_data();
  void windowOnDesktop();
  void creditBarFollowsAPaletteChange();
  void sectionCountReadsOnThePanel_data() { windowOnDesktop_data(); }
  void sectionCountReadsOnThePanel();
};

void TThemeColoursTest::contrastRatio_data() {
  QTest::addColumn<QColor>("first");
  QTest::addColumn<QColor>("second");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("a colour on itself") << kCream << kCream << 1.0;
  QTest::newRow("black on cream") << QColor(Qt::black) << kCream << 20.74;
  QTest::newRow("dark theme text on cream") << QColor(240, 240, 239) << kCream << 1.13;
  QTest::newRow("blue on the light panel") << kCreditBlue << QColor(239, 239, 239) << 7.47;
  QTest::newRow("blue on the dark panel") << kCreditBlue << QColor(50, 50, 50) << 1.49;
  QTest::newRow("order does not matter") << QColor(50, 50, 50) << kCreditBlue << 1.49;
}

void TThemeColoursTest::contrastRatio() {
  QFETCH(QColor, first);
  QFETCH(QColor, second);
  QFETCH(double, ratio);
  const double measured = ContrastRatio(first, second);
  QVERIFY2(qAbs(measured - ratio) < 0.005, qPrintable(QString::number(measured)));
}

void TThemeColoursTest::readableLinkColour_data() {
  QTest::addColumn<QColor>("desktopLink");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<QColor>("shown");
  QTest::newRow("blue reads on the light panel")
      << QColor(48, 140, 198) << QColor(239, 239, 239) << kCreditBlue;
  QTest::newRow("blue reads, even where the desktop's link would too")
      << QColor(0, 0, 128) << QColor(Qt::white) << kCreditBlue;
  QTest::newRow("the desktop's link reads on its dark panel")
      << QColor(138, 180, 248) << QColor(30, 30, 30) << QColor(138, 180, 248);
  QTest::newRow("neither reads on a dark panel: blue lightened")
      << QColor(48, 140, 198) << QColor(50, 50, 50) << QColor(141, 141, 255);
  QTest::newRow("neither reads on a mid grey: blue darkened")
      << QColor(0, 0, 255) << QColor(119, 119, 119) << QColor(0, 0, 47);
}

void TThemeColoursTest::readableLinkColour() {
  QFETCH(QColor, desktopLink);
  QFETCH(QColor, background);
  QFETCH(QColor, shown);
  const QColor chosen = ReadableLinkColour(kCreditBlue, desktopLink, background);
  QCOMPARE(chosen, shown);
  QVERIFY(ContrastRatio(chosen, background) >= kReadableContrast);
}

void TThemeColoursTest::windowOnDesktop_data() {
  QTest::addColumn<TDesktopColours>("desktop");
  QTest::addColumn<QColor>("credit");  // invalid: any colour that reads

  const QColor none;
  QTest::newRow("Adwaita") << kAdwaita << kCreditBlue;
  QTest::newRow("Adwaita dark") << kAdwaitaDark << none;
  // KDE's Breeze Dark colour scheme.
  QTest::newRow("Breeze Dark") << TDesktopColours{{49, 54, 59},    {239, 240, 241}, {35, 38, 41},
                                                  {239, 240, 241}, {61, 174, 233},  {252, 252, 252},
                                                  {29, 153, 243}}
                               << none;
  QTest::newRow("dark, with a link colour that reads")
      << TDesktopColours{{30, 30, 30},  {230, 230, 230}, {20, 20, 20},   {230, 230, 230},
                         {90, 90, 200}, {255, 255, 255}, {138, 180, 248}}
      << QColor(138, 180, 248);
  QTest::newRow("white, high contrast")
      << TDesktopColours{Qt::white, Qt::black, Qt::white,  Qt::black,
                         Qt::black, Qt::white, {0, 0, 160}}
      << kCreditBlue;
}

void TThemeColoursTest::windowOnDesktop() {
  QFETCH(TDesktopColours, desktop);
  QFETCH(QColor, credit);
  const TPaletteScope scope(DesktopPalette(desktop));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowExposed(form));

  // The rest of the window is the desktop's.
  QCOMPARE(form.Panel1->palette().color(QPalette::Window), desktop.Window);
  QCOMPARE(form.DoorHEdt->palette().color(QPalette::Text), desktop.Text);

  const QPlainTextEdit& memo = *form.Memo1;
  const TTextInk text = TextInkOf(Shown(*memo.viewport(), memo.viewport()->rect()));
  QCOMPARE(text.Ground, kCream);
  QCOMPARE(text.Ink, QColor(Qt::black));

  form.Memo1->selectAll();
  const auto selection = [&] { return TextInkOf(Shown(*memo.viewport(), FirstLine(memo))); };
  QTRY_VERIFY(selection().Ground != kCream);
  const TTextInk selected = selection();
  QVERIFY2(selected.Contrast() >= kReadableContrast, qPrintable(selected.Describe()));
  // The selection stands out from the cream around it.
  QVERIFY2(ContrastRatio(selected.Ground, kCream) > 3, qPrintable(selected.Describe()));

  const TStaticText& bar = *form.StaticText1;
  const TTextInk link = TextInkOf(Shown(bar, bar.rect()));
  QCOMPARE(link.Ground, desktop.Window);
  QVERIFY2(link.Contrast() >= kReadableContrast, qPrintable(link.Describe()));
  if (credit.isValid()) QCOMPARE(link.Ink, credit);
  QVERIFY(bar.font().bold());
  QVERIFY(bar.font().underline());

  // The same link while another window has the focus.
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QTRY_VERIFY(!form.isActiveWindow());
  QTest::qWait(20);
  QCOMPARE(TextInkOf(Shown(bar, bar.rect())).Ink, link.Ink);
}

// The group's frame and its items' circles, chosen or not, stand out from
// the panel as a control's parts must, at 3 : 1: measured as the pixel
// among them that stands out most.
void TThemeColoursTest::sectionCountReadsOnThePanel() {
  QFETCH(TDesktopColours, desktop);
  const TPaletteScope scope(DesktopPalette(desktop));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowExposed(form));
  const TRadioGroup& group = *form.NbrFramesGrp;
  const QColor panel = desktop.Window;

  // Down the left edge, below the caption.
  const int top = group.fontMetrics().height();
  const TTextInk frame = InkOn(Shown(group, QRect(0, top, 3, group.height() - top)), panel);
  QVERIFY2(frame.Contrast() >= kControlContrast, qPrintable(frame.Describe()));

  for (int i = 0; i < group.Count(); ++i) {
    QRadioButton& item = *group.Item(i);
    QStyleOptionButton option;
    option.initFrom(&item);
    const QRect circle =
        item.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item);
    const TTextInk ring = InkOn(Shown(item, circle), panel);
    const QString seen = QStringLiteral("item %1: %2").arg(item.text(), ring.Describe());
    QVERIFY2(ring.Contrast() >= kControlContrast, qPrintable(seen));
  }
}

// A desktop may switch between light and dark while the program runs.
void TThemeColoursTest::creditBarFollowsAPaletteChange() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowExposed(form));
  const TStaticText& bar = *form.StaticText1;
  QCOMPARE(bar.palette().color(QPalette::WindowText), kCreditBlue);
  {
    const TPaletteScope dark(DesktopPalette(kAdwaitaDark));
    QTRY_COMPARE(bar.palette().color(QPalette::WindowText), QColor(141, 141, 255));
  }
  QTRY_COMPARE(bar.palette().color(QPalette::WindowText), kCreditBlue);
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  TThemeColoursTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ThemeColoursTest.moc"
