/*
 * Sets the sheet's page layout on a PDF writer before PaintSheetPage begins the page, and turns a
 * failed painting into a message.
 */
#include "SheetPdf.h"

#include <QPdfWriter>

#include "SheetPages.h"

std::optional<QString> WriteSheetPdf(QIODevice& output, const door::TSheet& sheet,
                                     const QString& title) {
  QPdfWriter pdf(&output);
  pdf.setPageLayout(SheetPageLayout(sheet));
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Door Sketch"));
  if (!PaintSheetPage(pdf, sheet)) return QStringLiteral("the drawing could not be made");
  return std::nullopt;
}
