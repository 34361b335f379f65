/*
 * Writes the sheet as an SVG drawing: PaintSheet's points are scaled to the generator's units, and
 * a failed begin or end of the painting comes back as a message.
 */
#include "ShopDrawingSvg.h"

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>
#include <cmath>

#include "ShopDrawingPainter.h"

std::optional<QString> WriteSheetSvg(QIODevice& output, const door::TSheet& sheet,
                                     const QString& title, const QString& description) {
  // Tenths of a millimetre: the generator's size is in whole units.
  constexpr int kUnitsPerInch = 254;
  // About 3.53 units a point: a width of 595 points becomes 2099 units, or 209.9 mm.
  const double perPoint = kUnitsPerInch / 72.0;
  const QSize page(static_cast<int>(std::lround(sheet.Width * perPoint)),
                   static_cast<int>(std::lround(sheet.Height * perPoint)));
  QSvgGenerator svg;
  svg.setOutputDevice(&output);
  // Resolution and size come before begin(), as the generator takes no change of them while it is
  // painted on.
  svg.setResolution(kUnitsPerInch);
  svg.setSize(page);
  svg.setViewBox(QRect(QPoint(0, 0), page));
  svg.setTitle(title);
  svg.setDescription(description);
  QPainter painter;
  if (!painter.begin(&svg)) return QStringLiteral("the drawing could not be made");
  painter.scale(perPoint, perPoint);
  PaintSheet(painter, sheet);
  if (!painter.end()) return QStringLiteral("the drawing could not be made");
  return std::nullopt;
}
