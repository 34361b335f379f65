#pragma once

#include <vector>

#include "SheetGeometry.h"
#include "ShopDrawing.h"
#include "TextMeasure.h"

namespace door {

// The drawing at a scale, with its dimensions placed so that no value
// overlaps another value or any line: each value is centred on its span
// between the ticks if it fits there, or else beside the span, past its
// far end or before its near one, on a short leader that carries the
// dimension line on under it; a value that meets something wherever it
// goes moves, with its dimension line, out to the next row. A group's
// rows lie outside every row of the group before it on the same side.
struct TDimensionLayout {
  std::vector<TPageRect> Rects;  // the door's rectangles
  // Dimension lines, extension lines, the ticks at their ends and leaders.
  std::vector<TPageLine> Lines;
  std::vector<TSheetText> Values;  // one per dimension, in its order
  TBox Extent;                     // of everything above
};

// `scale` in points per unit of the door; the drawing's top-left corner
// (of everything drawn, negative openings included) lands at (0, 0).
TDimensionLayout LayoutDimensions(const TShopDrawing& drawing, double scale,
                                  const TTextMeasure& measure, double textSize);

// Moves everything by (dx, dy).
void Translate(TDimensionLayout& layout, double dx, double dy);

}  // namespace door
