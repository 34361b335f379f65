/*
 * Draws laid-out sheets with QPainter and supplies the layout with text widths. PaintSheet and
 * PaintCutListSheet draw the lines first and the texts over them, each text through PaintText, and
 * give the painter back in the state they got it. SheetFont is the source of the font for
 * measuring and painting alike, so a change of typeface reaches both.
 */
#include "SheetPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <memory>
#include <string>
#include <vector>

#include "CoreText.h"
#include "SheetTextWidths.h"

namespace {

QPointF Point(const door::TPagePoint& point) { return {point.X, point.Y}; }

Qt::Alignment Alignment(door::TAlign align) {
  switch (align) {
    case door::TAlign::Centre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case door::TAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case door::TAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void PaintText(QPainter& painter, const door::TSheetText& text) {
  QFont font = SheetFont(text.Size);
  font.setBold(text.Bold);
  painter.setFont(font);
  const double along = text.Vertical ? text.Box.H : text.Box.W;
  const double across = text.Vertical ? text.Box.W : text.Box.H;
  QString shown = QtText(text.Text);
  // The font is already bold here where the text is, so the cut is made by the widths that get
  // painted.
  if (text.Elide) shown = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, along);
  painter.save();
  // With the origin at the box's centre the turn leaves the box in place, and one rectangle around
  // 0, 0 serves both directions.
  painter.translate(text.Box.X + text.Box.W / 2, text.Box.Y + text.Box.H / 2);
  // Counter-clockwise: the text reads from bottom to top.
  if (text.Vertical) painter.rotate(-90);
  QTextOption option(Alignment(text.Align));
  option.setWrapMode(QTextOption::NoWrap);
  painter.drawText(QRectF(-along / 2, -across / 2, along, across), shown, option);
  painter.restore();
}

}  // namespace

void PaintCutListSheet(QPainter& painter, const door::TCutListPage& sheet) {
  painter.save();
  painter.setPen(QPen(Qt::black, 0.5));
  for (const door::TPageLine& line : sheet.Rules) {
    painter.drawLine(QLineF(Point(line.A), Point(line.B)));
  }
  painter.setPen(Qt::black);
  for (const door::TSheetText& text : sheet.Texts) PaintText(painter, text);
  painter.restore();
}

door::TTextMeasure SheetTextMeasure() {
  const double size = door::kSheetTextSize;
  // Shared by the measure's copies, and gone with the last of them.
  auto widths = std::make_shared<TSheetTextWidths>();
  // The second value is the line height per unit of text size: a font of size 10 that is 11.5 high
  // gives 1.15.
  return {
      [widths](std::string_view text, double textSize) { return widths->Width(text, textSize); },
      QFontMetricsF(SheetFont(size)).height() / size};
}

void PaintSheet(QPainter& painter, const door::TSheet& sheet) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, sheet.Width, sheet.Height), Qt::white);
  // Outlines over a white fill, in the picture's order: the openings are
  // drawn over the white the outline left.
  painter.setPen(QPen(Qt::black, 0.8));
  painter.setBrush(Qt::white);
  for (const door::TPageRect& rect : sheet.Drawing.Rects) {
    // normalized() swaps corners that come in reverse order, so width and height are not negative.
    painter.drawRect(QRectF(QPointF(rect.X1, rect.Y1), QPointF(rect.X2, rect.Y2)).normalized());
  }
  painter.setPen(QPen(Qt::black, 0.3));
  for (const door::TPageLine& line : sheet.Drawing.Lines) {
    painter.drawLine(QLineF(Point(line.A), Point(line.B)));
  }
  painter.setPen(QPen(Qt::black, 0.5));
  for (const auto* rules : {&sheet.CutList.Rules, &sheet.TitleBlock.Rules}) {
    for (const door::TPageLine& line : *rules)
      painter.drawLine(QLineF(Point(line.A), Point(line.B)));
  }
  painter.setPen(Qt::black);
  for (const auto* texts : {&sheet.Drawing.Values, &sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (const door::TSheetText& text : *texts) PaintText(painter, text);
  }
  painter.restore();
}
