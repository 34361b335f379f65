#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Construction.h"
#include "DoorSpec.h"
#include "Length.h"

namespace door {

// The shop drawing in the door's own units: the picture's rectangles,
// unscaled, and the chains of dimensions a joiner adds up. Placing it on a
// sheet is LayoutSheet's (Sheet.h).

// A rectangle in the door's own units, origin at the door's top-left
// corner, y growing downward. Corners come as the picture has them, so
// they may be reversed (a negative opening width or lower height).
struct TUnitRect {
  std::int64_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  friend bool operator==(const TUnitRect&, const TUnitRect&) = default;
};

// The side of the door a dimension is written on: the widths below it,
// the heights to its left.
enum class TSide { Bottom, Left };

// One dimension: the length from From to To along its side (x below the
// door, y beside it, in the door's units). Value is To - From, zero or
// negative where the picture draws a reversed opening. Group 0 is a chain
// of members and openings; the values of a group lie in rows outside
// every row of the group before, so a total is written outside the chain
// it sums.
struct TDimension {
  TSide Side = TSide::Bottom;
  int Group = 0;
  std::int64_t From = 0, To = 0;
  std::int64_t Value = 0;
  std::string Text;
  friend bool operator==(const TDimension&, const TDimension&) = default;
};

struct TShopDrawing {
  // The outline, then the upper and lower opening of each section. A frame
  // other than the original's (OriginalFrame) is drawn as built after
  // them, so its joints show: the stiles (left, right), the top and bottom
  // rail between them, then what runs through (each muntin from rail to
  // rail, or the mid rail from stile to stile), then what stops against it
  // (the mid rail's pieces from left to right, or each muntin's piece above
  // the mid rail and below it).
  std::vector<TUnitRect> Rects;
  // Below: left stile, opening, mullion, ..., opening, right stile (each
  // as wide as drawn, with its share of the remainder), then the overall
  // width. Left: bottom rail, lower opening, mullion, upper opening, top
  // rail, then the mullion's height above the base, then the overall
  // height.
  std::vector<TDimension> Dimensions;
  // Where the division's remainder went, when it leaves one.
  std::optional<std::string> RemainderNote;
};

// The box around everything drawn, not only the outline: a negative
// opening can reach out of the door, and the dimensions keep outside of
// that. `rects` must not be empty.
struct TUnitBounds {
  std::int64_t Left, Top, Right, Bottom;
};
TUnitBounds DrawnBounds(const std::vector<TUnitRect>& rects);

// `spec` must have passed the checks of ReadDoorSpec. Every coordinate is
// 64-bit, so no valid door overflows. The values' texts are written in
// `format` (LengthText): whole units by default, as the original writes
// them.
TShopDrawing MakeShopDrawing(const TDoorSpec& spec, const TConstruction& construction = {},
                             TLengthFormat format = {});

// "Right stile 38: 35 + 3 left over by dividing the width into 4
// openings", or where else the construction puts the remainder, its
// lengths in `format`; nothing when the width divides evenly.
std::optional<std::string> RemainderNote(const TDoorSpec& spec,
                                         const TConstruction& construction = {},
                                         TLengthFormat format = {});

}  // namespace door
