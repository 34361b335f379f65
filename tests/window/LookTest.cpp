// How the window looks, from the widgets' geometry and from their pixels,
// offscreen on screens of several resolutions (one run per screen, see
// CMakeLists.txt): every caption wholly shown, on its lines and clear of
// every field, the section count's caption on its frame, the items'
// circles in proportion and alike, the focus clear of the button's
// caption, the panel's raised edge, and the initial door where its sizes
// put it, worked out here rather than asked of the core that draws it.

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "Application.h"
#include "CaptionClearance.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "WindowHarness.h"

namespace {

using doortest::ShowActive;

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Describe(const QRect& rect) {
  return QStringLiteral("(%1, %2) %3x%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

// A rectangle in logical pixels as device pixels at `ratio`.
QRect DeviceRect(const QRect& rect, qreal ratio) {
  return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
}

// The smallest rectangle holding every pixel that differs from
// `background`; nothing when there is none.
std::optional<QRect> InkBounds(const QImage& image, QRgb background) {
  std::optional<QRect> bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// The columns holding ink (pixels other than `background`), in runs: an
// item's circle, then its caption.
QList<std::pair<int, int>> InkColumnRuns(const QImage& image, QRgb background) {
  QList<std::pair<int, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y) ink = image.pixel(x, y) != background;
    if (!ink) continue;
    if (!runs.isEmpty() && runs.last().second == x - 1)
      runs.last().second = x;
    else
      runs.append({x, x});
  }
  return runs;
}

// The rows the ink of columns `first` to `last` takes.
int InkRows(const QImage& image, int first, int last, QRgb background) {
  const std::optional<QRect> ink =
      InkBounds(image.copy(first, 0, last - first + 1, image.height()), background);
  return ink ? ink->height() : 0;
}

QList<QLineEdit*> Fields(TForm1& form) {
  return {form.DoorHEdt, form.DoorWEdt, form.MullionHOBEdt, form.MullionWEdt};
}

// Every caption starts at its label's top-left corner.
int CaptionFlags(const QLabel& label) {
  return Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0);
}

}  // namespace

class TLookTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsClearOfFields_data();
  void captionsClearOfFields();
  void captionsClearOfOneAnother_data();
  void captionsClearOfOneAnother();
  void wrappedCaptionKeepsAboveTheControlUnderIt_data();
  void wrappedCaptionKeepsAboveTheControlUnderIt();
  void captionsOnTheLinesTheyWereGiven_data();
  void captionsOnTheLinesTheyWereGiven();
  void groupCaptionOnItsFrame();
  void itemCirclesInProportionToTheirText();
  void circlesNotChosenLookAlike();
  void focusRectangleClearOfTheCaption();
  void panelHasARaisedEdge();
  void initialDoorWhereItsSizesPutIt();
};

void TLookTest::captionsClearOfFields_data() {
  QTest::addColumn<QString>("label");
  for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) QTest::newRow(name) << name;
}

// From the geometry: the caption as the label lays it out lies inside the
// label and at least a pixel away from every field. From the pixels: the
// label shows exactly the caption drawn unclipped from its top-left corner,
// and none of its ink falls inside a field, or right against one.
void TLookTest::captionsClearOfFields() {
  QFETCH(QString, label);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  auto* const widget = form.findChild<QLabel*>(label);
  QVERIFY(widget);

  const QRect caption =
      widget->fontMetrics()
          .boundingRect(widget->contentsRect(), CaptionFlags(*widget), widget->text())
          .translated(widget->pos());
  QVERIFY2(
      widget->geometry().contains(caption),
      qPrintable(Describe(caption) + QStringLiteral(" outside ") + Describe(widget->geometry())));
  for (QLineEdit* field : Fields(form)) {
    QVERIFY2(
        !caption.adjusted(-1, -1, 1, 1).intersects(field->geometry()),
        qPrintable(QStringLiteral("caption at %1 against %2 at %3")
                       .arg(Describe(caption), field->objectName(), Describe(field->geometry()))));
  }

  const qreal ratio = widget->devicePixelRatioF();
  const QImage shown = Grab(*widget);
  const QColor background = widget->palette().color(widget->backgroundRole());
  constexpr int kMargin = 40;
  QImage unclipped((QSizeF(widget->size() + QSize(2 * kMargin, 2 * kMargin)) * ratio).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
  unclipped.setDevicePixelRatio(ratio);
  unclipped.fill(background);
  {
    QPainter painter(&unclipped);
    // The label's font as it stands, every property of it: made while the
    // form's font was the application's, it has none set of its own, and
    // the painter would otherwise fill them in from the application's.
    QFont font = widget->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    painter.setFont(font);
    painter.setPen(widget->palette().color(widget->foregroundRole()));
    painter.drawText(QRect(QPoint(kMargin, kMargin), widget->size()),
                     CaptionFlags(*widget) | Qt::TextDontClip, widget->text());
  }
  const QImage reference = unclipped.convertToFormat(QImage::Format_RGB32);
  const QRect inside = DeviceRect(QRect(QPoint(kMargin, kMargin), widget->size()), ratio);
  const std::optional<QRect> ink = InkBounds(reference, background.rgb());
  QVERIFY(ink);
  QVERIFY2(inside.contains(*ink),
           qPrintable(Describe(*ink) + QStringLiteral(" outside ") + Describe(inside)));
  QCOMPARE(shown, reference.copy(inside));

  // The label's ink, in the panel's device pixels.
  const QPoint origin = DeviceRect(widget->geometry(), ratio).topLeft();
  for (QLineEdit* field : Fields(form)) {
    const QRect near = DeviceRect(field->geometry(), ratio).adjusted(-1, -1, 1, 1);
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == background.rgb()) continue;
        QVERIFY2(!near.contains(origin + QPoint(x, y)),
                 qPrintable(QStringLiteral("ink at (%1, %2) against %3")
                                .arg(origin.x() + x)
                                .arg(origin.y() + y)
                                .arg(field->objectName())));
      }
    }
  }
}

void TLookTest::captionsClearOfOneAnother_data() { captionsClearOfFields_data(); }

// From the geometry: the caption lies at least a pixel away from every
// other caption and from every other control on the panel (the picture,
// the group, the button and the memo as well as the fields).
void TLookTest::captionsClearOfOneAnother() {
  QFETCH(QString, label);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  auto* const widget = form.findChild<QLabel*>(label);
  QVERIFY(widget);
  const QRect caption = CaptionRect(*widget).adjusted(-1, -1, 1, 1);
  for (QWidget* other : form.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == widget) continue;
    auto* const otherLabel = qobject_cast<QLabel*>(other);
    const QRect taken = otherLabel ? CaptionRect(*otherLabel) : other->geometry();
    QVERIFY2(!caption.intersects(taken),
             qPrintable(QStringLiteral("caption at %1 against %2 at %3")
                            .arg(Describe(caption), other->objectName(), Describe(taken))));
  }
}

void TLookTest::wrappedCaptionKeepsAboveTheControlUnderIt_data() {
  QTest::addColumn<int>("lines");  // the lines the caption wraps onto at the label's width
  QTest::newRow("two lines in the room of two: grows down only") << 2;
  QTest::newRow("three lines in the room of two: widens to its left") << 3;
}

// A caption with a field to its right and a control under it that leaves
// room for two lines of it, as "Mullion height above base" has on the
// panel: it ends up on two lines, within its label, clear of both, and
// still on two lines if it were drawn an average character wider.
void TLookTest::wrappedCaptionKeepsAboveTheControlUnderIt() {
  QFETCH(int, lines);
  doortest::TWrappedCaption wrapped;
  QWidget& panel = wrapped.Panel;
  QLabel& label = wrapped.Label;
  const QFontMetrics metrics = label.fontMetrics();
  // Wide enough for "height above" on one line but, one pixel short of
  // "Mullion height", not for that: three lines; for "Mullion height", two.
  const int twoLines = metrics.horizontalAdvance(QStringLiteral("Mullion height"));
  QVERIFY(metrics.horizontalAdvance(QStringLiteral("height above")) < twoLines);
  const int width = lines == 2 ? twoLines + 1 : twoLines - 1;
  label.setGeometry(200, 100, width, metrics.height());
  // Two lines' height as the label lays them out; three take more.
  const int twoLinesHigh = label.heightForWidth(twoLines + 1);
  QVERIFY(label.heightForWidth(twoLines - 1) > twoLinesHigh + 1);
  QLineEdit field(&panel);
  field.setGeometry(200 + width + 4, 100, 60, 30);
  QWidget below(&panel);
  below.setGeometry(100, 100 + twoLinesHigh + 1, 300, 30);
  const int right = label.geometry().right();

  KeepCaptionAbove(label, below);
  KeepCaptionClearOf(label, field);

  const QRect caption = CaptionRect(label);
  QVERIFY2(
      label.geometry().contains(caption),
      qPrintable(Describe(caption) + QStringLiteral(" outside ") + Describe(label.geometry())));
  QVERIFY2(caption.bottom() + 1 < below.y(), qPrintable(Describe(caption)));
  QVERIFY2(caption.right() + 1 < field.x(), qPrintable(Describe(caption)));
  QCOMPARE(label.geometry().right(), right);
  QCOMPARE(label.height(), twoLinesHigh);
  if (lines == 2) {
    QCOMPARE(label.width(), width);
  } else {
    QCOMPARE(label.heightForWidth(label.width() - metrics.averageCharWidth()), label.height());
  }
}

void TLookTest::captionsOnTheLinesTheyWereGiven_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("lines");
  QTest::newRow("Door Size (HxW)") << "Label1" << 1;
  QTest::newRow("Mullion height above base") << "Label4" << 2;
  QTest::newRow("Mullion Width") << "Label5" << 1;
}

// However the screen's rasteriser measures the font, a caption reads on as
// many lines as the design drew it on.
void TLookTest::captionsOnTheLinesTheyWereGiven() {
  QFETCH(QString, label);
  QFETCH(int, lines);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  auto* shown = form.findChild<QLabel*>(label);
  QVERIFY(shown);
  const QRect caption = CaptionRect(*shown);
  const int lineSpacing = shown->fontMetrics().lineSpacing();
  QVERIFY2(qRound(static_cast<double>(caption.height()) / lineSpacing) == lines,
           qPrintable(QStringLiteral("\"%1\" takes %2 rows at %3 a line, in %4")
                          .arg(shown->text())
                          .arg(caption.height())
                          .arg(lineSpacing)
                          .arg(Describe(shown->geometry()))));
}

// The caption sits on the top line of an etched frame (dark line, light
// line below and right of it) that spans the group's whole box; the frame
// is not filled, so the inside is the panel's colour.
void TLookTest::groupCaptionOnItsFrame() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  TRadioGroup& group = *form.NbrFramesGrp;
  const QImage image = Grab(group);
  const qreal ratio = group.devicePixelRatioF();
  const QRgb dark = group.palette().color(QPalette::Dark).rgb();
  const QRgb light = group.palette().color(QPalette::Light).rgb();
  const QRgb face = form.Panel1->palette().color(QPalette::Window).rgb();
  const int textHeight = group.fontMetrics().height();
  const int top = textHeight / 2 - 1;
  const int width = group.width();
  const int height = group.height();
  const QRect gap = DeviceRect(
      QRect(textHeight / 2, 0, group.fontMetrics().horizontalAdvance(group.title()), textHeight),
      ratio);
  // The device pixels wholly inside logical pixels from..to.
  const auto first = [ratio](int from) { return static_cast<int>(std::ceil(from * ratio)); };
  const auto end = [ratio](int to) { return static_cast<int>(std::floor((to + 1) * ratio)); };

  // Every device pixel of a logical line from (x1, y1) to (x2, y2), both
  // included, has `colour`, but where the caption interrupts it.
  const auto line = [&](int x1, int y1, int x2, int y2, QRgb colour, const char* what) {
    for (int y = first(y1); y < end(y2); ++y) {
      for (int x = first(x1); x < end(x2); ++x) {
        if (gap.contains(x, y)) continue;
        if (image.pixel(x, y) != colour) {
          return QStringLiteral("%1 at (%2, %3) is %4, not %5")
              .arg(QLatin1String(what))
              .arg(x)
              .arg(y)
              .arg(image.pixel(x, y), 8, 16)
              .arg(colour, 8, 16);
        }
      }
    }
    return QString();
  };
  QCOMPARE(line(0, top, width - 2, top, dark, "top line"), QString());
  // ... and interrupted there: the caption is not struck through.
  for (int y = first(top); y < end(top + 1); ++y) {
    int frameColoured = 0;
    for (int x = gap.left(); x <= gap.right(); ++x) {
      if (image.pixel(x, y) == dark || image.pixel(x, y) == light) ++frameColoured;
    }
    QVERIFY2(frameColoured < gap.width() / 10,
             qPrintable(QStringLiteral("%1 of the caption's %2 pixels at y = %3 are the frame's")
                            .arg(frameColoured)
                            .arg(gap.width())
                            .arg(y)));
  }
  QCOMPARE(line(1, top + 1, width - 3, top + 1, light, "top highlight"), QString());
  QCOMPARE(line(0, top, 0, height - 2, dark, "left line"), QString());
  QCOMPARE(line(1, top + 1, 1, height - 3, light, "left highlight"), QString());
  QCOMPARE(line(0, height - 2, width - 2, height - 2, dark, "bottom line"), QString());
  QCOMPARE(line(1, height - 1, width - 1, height - 1, light, "bottom highlight"), QString());
  QCOMPARE(line(width - 2, top, width - 2, height - 2, dark, "right line"), QString());
  QCOMPARE(line(width - 1, top + 1, width - 1, height - 1, light, "right highlight"), QString());
  QCOMPARE(line(3, top + 3, width - 4, top + 3, face, "inside below the top line"), QString());
  QCOMPARE(line(width - 4, top + 3, width - 4, height - 4, face, "inside the right edge"),
           QString());

  // The caption's ink lies in the gap it leaves in the frame and reaches
  // above and below the frame's top line.
  const std::optional<QRect> ink = InkBounds(image.copy(gap), face);
  QVERIFY(ink);
  QVERIFY2(ink->top() < first(top) && ink->bottom() >= end(top + 1), qPrintable(Describe(*ink)));
  QVERIFY2(ink->left() <= end(2) && ink->right() >= gap.width() - end(3),
           qPrintable(Describe(*ink)));
}

// Each item's circle stands as high as its digit or a little higher, as
// Windows sizes it, at every resolution (13 pixels beside 16-pixel text
// at 96 dpi).
void TLookTest::itemCirclesInProportionToTheirText() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  for (int i = 0; i < form.NbrFramesGrp->Count(); ++i) {
    QRadioButton& item = *form.NbrFramesGrp->Item(i);
    const QImage image = Grab(item);
    const QRgb ground = image.pixel(image.width() - 1, 0);
    const QList<std::pair<int, int>> runs = InkColumnRuns(image, ground);
    QVERIFY2(runs.size() >= 2, qPrintable(item.text()));
    const int circle = InkRows(image, runs.first().first, runs.first().second, ground);
    const int digit = InkRows(image, runs[1].first, runs.last().second, ground);
    const double ratio = static_cast<double>(circle) / digit;
    QVERIFY2(ratio >= 1.0 && ratio <= 1.6,
             qPrintable(QStringLiteral("item %1: circle %2 rows, digit %3")
                            .arg(item.text())
                            .arg(circle)
                            .arg(digit)));
  }
}

// After the choice moves, the item left behind shows the same empty
// circle as the items never chosen, once any change of state has settled.
void TLookTest::circlesNotChosenLookAlike() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  TRadioGroup& group = *form.NbrFramesGrp;
  QCursor::setPos(form.screen()->geometry().topLeft());
  group.Item(1)->setFocus();
  QTest::keyClick(group.Item(1), Qt::Key_Up);
  QCOMPARE(group.ItemIndex(), 0);
  QTest::qWait(1000);
  const auto circleOf = [&](int index) {
    const QImage image = Grab(*group.Item(index));
    const QList<std::pair<int, int>> runs = InkColumnRuns(image, image.pixel(image.width() - 1, 0));
    return runs.isEmpty() ? QImage() : image.copy(0, 0, runs.first().second + 2, image.height());
  };
  const QImage leftBehind = circleOf(1);
  QVERIFY(!leftBehind.isNull());
  for (const int never : {2, 3}) {
    QVERIFY2(circleOf(never) == leftBehind,
             qPrintable(QStringLiteral("the circle of \"2\" differs from that of \"%1\"")
                            .arg(group.Item(never)->text())));
  }
}

// The focused button's caption keeps a free pixel row above and below its
// ink: nothing else is drawn there, not the focus rectangle's dots.
void TLookTest::focusRectangleClearOfTheCaption() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QPushButton& button = *form.DrawBtn;
  QTRY_VERIFY(button.hasFocus());
  const auto shown = [&] {
    button.repaint();
    return doortest::ShownPixels(form, button);
  };
  const QImage captioned = shown();
  // Blanks for the caption: the same button with nothing drawn in its place.
  const QString caption = button.text();
  button.setText(QString(caption.size(), QLatin1Char(' ')));
  const QImage bare = shown();
  button.setText(caption);
  QCOMPARE(bare.size(), captioned.size());
  std::optional<QRect> ink;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      if (bare.pixel(x, y) == captioned.pixel(x, y)) continue;
      ink = ink ? ink->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  }
  QVERIFY(ink);
  for (int y = std::max(0, ink->top() - 1); y <= std::min(bare.height() - 1, ink->bottom() + 1);
       ++y) {
    for (int x = ink->left(); x <= ink->right(); ++x) {
      QVERIFY2(bare.pixel(x, y) == bare.pixel(ink->left(), y),
               qPrintable(QStringLiteral("drawing at (%1, %2) beside the caption's ink, %3")
                              .arg(x)
                              .arg(y)
                              .arg(Describe(*ink))));
    }
  }
}

// Light along the top and left, dark along the bottom and right.
void TLookTest::panelHasARaisedEdge() {
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    QSKIP("checked as Fusion draws a raised panel; other styles may shade it their own way");
  }
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const QImage image = Grab(*form.Panel1);
  const QPalette& palette = form.Panel1->palette();
  const int middleX = image.width() / 2;
  const int middleY = image.height() / 2;
  const QRgb light = palette.color(QPalette::Light).rgb();
  const QRgb dark = palette.color(QPalette::Dark).rgb();
  QCOMPARE(image.pixel(middleX, 0), light);
  QCOMPARE(image.pixel(0, middleY), light);
  QCOMPARE(image.pixel(middleX, image.height() - 1), dark);
  QCOMPARE(image.pixel(image.width() - 1, middleY), dark);
  QCOMPARE(image.pixel(3, middleY), palette.color(QPalette::Window).rgb());
}

// The initial values on the 609 x 617 picture of the design's own screen:
// scale 617 * 0.8 / 2100 (the height limits it), the door 239 x 494 from
// (60, 61), mullions 8, openings 107 wide, the mullion's lower edge 118
// above the bottom. Row 300 crosses the outline and both upper openings;
// column 120 crosses the outline and the first section's two openings.
void TLookTest::initialDoorWhereItsSizesPutIt() {
  TForm1 form = TForm1::Create();
  if (form.logicalDpiY() != 120 || !qFuzzyCompare(form.devicePixelRatioF(), 1.0)) {
    QSKIP("worked out for the design's own screen, 120 dpi");
  }
  QVERIFY(ShowActive(form));
  form.DrawBtn->click();
  QTRY_VERIFY(form.Image1->HasPicture());
  const QImage picture = Grab(*form.Image1);
  QCOMPARE(picture.size(), QSize(609, 617));

  QList<int> blackInRow300;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb pixel = picture.pixel(x, 300);
    if (pixel == qRgb(0, 0, 0)) blackInRow300.append(x);
    QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
  }
  QList<int> blackInColumn120;
  for (int y = 0; y < picture.height(); ++y) {
    if (picture.pixel(120, y) == qRgb(0, 0, 0)) blackInColumn120.append(y);
  }
  QCOMPARE(blackInRow300, (QList<int>{60, 68, 174, 183, 289, 298}));
  QCOMPARE(blackInColumn120, (QList<int>{61, 69, 428, 437, 546, 554}));
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  TLookTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "LookTest.moc"
