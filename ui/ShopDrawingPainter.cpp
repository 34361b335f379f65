#include "ShopDrawingPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include "CoreText.h"

namespace {

// Ten points, in the window's own typeface; sized in pixels so that one
// pixel is one point whatever the device's resolution.
QFont DrawingFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(10);
  return font;
}

QPointF Point(const door::TPagePoint& point) { return {point.X, point.Y}; }

}  // namespace

// A line's height and a digit's width.
door::TPageSpec ShopDrawingPageSpec(QSizeF area) {
  const QFontMetricsF metrics(DrawingFont());
  return {area.width(), area.height(), metrics.height(), metrics.horizontalAdvance(u'0')};
}

void PaintShopDrawing(QPainter& painter, const door::TShopDrawingPage& page, double width) {
  const double textHeight = QFontMetricsF(DrawingFont()).height();

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Outlines over a white fill, in the picture's order: the openings are
  // drawn over the white the outline left.
  painter.setPen(QPen(Qt::black, 0.8));
  painter.setBrush(Qt::white);
  for (const door::TPageRect& rect : page.Rects) {
    painter.drawRect(QRectF(QPointF(rect.X1, rect.Y1), QPointF(rect.X2, rect.Y2)).normalized());
  }

  painter.setPen(QPen(Qt::black, 0.3));
  for (const door::TPageLine& line : page.Lines) {
    painter.drawLine(QLineF(Point(line.A), Point(line.B)));
  }

  painter.setFont(DrawingFont());
  // Wide enough for any value; the text is centred in it.
  const double room = 40 * textHeight;
  const QRectF centred(-room / 2, -textHeight / 2, room, textHeight);
  for (const door::TPageLabel& label : page.Labels) {
    painter.save();
    painter.translate(Point(label.Centre));
    if (label.Vertical) painter.rotate(-90);
    painter.drawText(centred, Qt::AlignCenter, QtText(label.Text));
    painter.restore();
  }
  for (const door::TCaptionLine& line : page.Caption) {
    painter.drawText(QRectF(Point(line.TopLeft), QSizeF(width, textHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, QtText(line.Text));
  }
  painter.restore();
}
