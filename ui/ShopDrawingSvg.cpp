#include "ShopDrawingSvg.h"

#include <QPageLayout>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>

#include "CoreText.h"
#include "ShopDrawingPainter.h"

std::optional<QString> WriteShopDrawingSvg(QIODevice& output, const door::TShopDrawing& drawing,
                                           const TShopDrawingSheet& sheet) {
  const QPageLayout& layout = sheet.Layout;
  // Tenths of a millimetre: A4 and Letter are whole numbers of them, and
  // the generator's size is in whole units.
  constexpr int kUnitsPerInch = 254;
  const QSize page = (layout.fullRect(QPageLayout::Millimeter).size() * 10).toSize();
  QSvgGenerator svg;
  svg.setOutputDevice(&output);
  svg.setResolution(kUnitsPerInch);
  svg.setSize(page);
  svg.setViewBox(QRect(QPoint(0, 0), page));
  svg.setTitle(QtText(drawing.Caption.front()));
  svg.setDescription(SummaryText(drawing.Caption));
  QPainter painter;
  if (!painter.begin(&svg)) return QStringLiteral("the drawing could not be made");
  painter.translate(layout.paintRect(QPageLayout::Millimeter).topLeft() * 10);
  painter.scale(kUnitsPerInch / 72.0, kUnitsPerInch / 72.0);
  PaintShopDrawing(painter, sheet.Page, layout.paintRect(QPageLayout::Point).width());
  if (!painter.end()) return QStringLiteral("the drawing could not be made");
  return std::nullopt;
}
