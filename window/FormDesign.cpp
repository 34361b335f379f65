/*
 * Turns the 120 dpi design into screen pixels by measuring one font at two sizes, and stops the
 * build if MulDiv's rounding changes.
 */
#include "FormDesign.h"

#include <QFontMetrics>
#include <algorithm>

namespace design {

QFont ArialFont(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(pixelSize, 1));
  return font;
}

namespace {

int TextHeight(int pixelSize) { return QFontMetrics(ArialFont(pixelSize)).height(); }

}  // namespace

// Dpi_ has to be initialised before TextHeight_, because FontPx reads it. DesignTextHeight_ is at
// least 1, as Length divides by it.
TDesignScale::TDesignScale(int logicalDpi)
    : Dpi_(std::max(logicalDpi, 1)),
      DesignTextHeight_(std::max(TextHeight(kFormFontPx), 1)),
      TextHeight_(TextHeight(FontPx(kFormFontPx))) {}

// Position and size round separately, so a right edge can shift: at 17/22, Label4 gets 56 + 100 =
// 156, though 201 alone scales to 155.
QRect TDesignScale::Rect(const TDesignRect& rect) const {
  return {Length(rect.Left), Length(rect.Top), Length(rect.Width), Length(rect.Height)};
}

QSize TDesignScale::Size(const QSize& size) const {
  return {Length(size.width()), Length(size.height())};
}

}  // namespace design

namespace design {

// MulDiv's rounding, checked where it is built: the original layout's
// scaled sizes, and the edge cases of the Windows function.
static_assert(MulDiv(609, 17, 22) == 471, "picture width at 96 dpi");
static_assert(MulDiv(617, 17, 22) == 477, "picture height at 96 dpi");
static_assert(MulDiv(20, 96, 120) == 16, "font at 96 dpi");
static_assert(MulDiv(5, 1, 2) == 3, "half goes up");
// The magnitude is rounded first, (2 * 5 + 2) / 4 = 3, then negated.
static_assert(MulDiv(-5, 1, 2) == -3, "negative half goes down");
static_assert(MulDiv(5, 1, -2) == -3, "negative denominator");
static_assert(MulDiv(2147483647, 22, 22) == 2147483647, "product beyond 32 bits");
static_assert(MulDiv(7, 1, 0) == -1, "zero denominator");

}  // namespace design
