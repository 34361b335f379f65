#include "ShopDrawingPdf.h"

#include <QPdfWriter>

#include "CoreText.h"

std::optional<QString> WriteShopDrawingPdf(QIODevice& output, const door::TShopDrawing& drawing,
                                           const TShopDrawingSheet& sheet) {
  QPdfWriter pdf(&output);
  pdf.setPageLayout(sheet.Layout);
  pdf.setTitle(QtText(drawing.Caption.front()));
  pdf.setCreator(QStringLiteral("Door Sketch"));
  if (!PaintShopDrawingPage(pdf, sheet.Page))
    return QStringLiteral("the drawing could not be made");
  return std::nullopt;
}
