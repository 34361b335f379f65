// The SVG writer of a build whose Qt has no Qt SVG: a name ending in .svg
// still asks for one.
#include "ShopDrawingSvg.h"

std::optional<QString> WriteShopDrawingSvg(QIODevice&, const door::TShopDrawing&,
                                           const TShopDrawingSheet&) {
  return QStringLiteral("this build of Door Sketch writes no SVG drawings");
}
