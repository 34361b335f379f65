#include "ShopDrawingPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>

#include "CoreText.h"

namespace {

// Ten points, in the window's own typeface; sized in pixels so that one
// pixel is one point whatever the device's resolution.
QFont DrawingFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(10);
  return font;
}

// The page's text measures: a line's height and a digit's width.
door::TPageSpec PageSpec(QSizeF area) {
  const QFontMetricsF metrics(DrawingFont());
  return {area.width(), area.height(), metrics.height(), metrics.horizontalAdvance(u'0')};
}

QPointF Point(const door::TPagePoint& point) { return {point.X, point.Y}; }

}  // namespace

void PaintShopDrawing(QPainter& painter, const door::TShopDrawing& drawing, QSizeF area) {
  const door::TPageSpec spec = PageSpec(area);
  const double textHeight = spec.TextHeight;
  const door::TShopDrawingPage page = door::LayoutShopDrawingPage(drawing, spec);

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
    painter.drawText(QRectF(Point(line.TopLeft), QSizeF(area.width(), textHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, QtText(line.Text));
  }
  painter.restore();
}

QPageLayout ShopDrawingPageLayout(const door::TShopDrawing& drawing) {
  const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                            ? QPageSize::Letter
                            : QPageSize::A4);
  QPageLayout layout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
  const QSizeF portrait = layout.paintRect(QPageLayout::Point).size();
  if (door::PrefersLandscape(drawing, PageSpec(portrait))) {
    layout.setOrientation(QPageLayout::Landscape);
  }
  return layout;
}

bool PaintShopDrawingPage(QPagedPaintDevice& device, const door::TShopDrawing& drawing) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the top-left corner inside the margins, in the
  // device's pixels; the drawing is laid out in points.
  painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  PaintShopDrawing(painter, drawing, device.pageLayout().paintRect(QPageLayout::Point).size());
  return painter.end();
}

bool WriteShopDrawingPdf(QIODevice& output, const door::TShopDrawing& drawing) {
  QPdfWriter pdf(&output);
  pdf.setPageLayout(ShopDrawingPageLayout(drawing));
  pdf.setTitle(QtText(drawing.Caption.front()));
  pdf.setCreator(QStringLiteral("Door Sketch"));
  return PaintShopDrawingPage(pdf, drawing);
}
