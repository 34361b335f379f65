/*
 * Makes the sheet's font and remembers text widths: looked up by exact size, then by text, and
 * measured on a miss.
 */
#include "SheetTextWidths.h"

#include <QString>
#include <cmath>

#include "CoreText.h"

QFont SheetFont(double size) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(static_cast<int>(std::lround(size)));
  return font;
}

double TSheetTextWidths::Width(std::string_view text, double size) {
  // A reference into Sizes_: it holds until a new size makes the vector grow.
  TAtSize& at = AtSize(size);
  if (const auto known = at.Widths.find(text); known != at.Widths.end()) return known->second;
  if (at.Widths.size() >= kMostTexts) at.Widths.clear();
  const double width = at.Metrics.horizontalAdvance(QtText(text));
  at.Widths.emplace(std::string(text), width);
  return width;
}

TSheetTextWidths::TAtSize& TSheetTextWidths::AtSize(double size) {
  for (TAtSize& at : Sizes_) {
    if (at.Size == size) return at;
  }
  Sizes_.push_back({size, QFontMetricsF(SheetFont(size)), {}});
  return Sizes_.back();
}
