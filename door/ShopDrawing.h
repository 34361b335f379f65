#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DoorSpec.h"
#include "DoorSummary.h"

namespace door {

// The shop drawing: the door alone, to scale, with its sizes written on it,
// for a page rather than the picture area. Made in two steps: the drawing in
// the door's own units (MakeShopDrawing), then its place on a page of a
// given size (LayoutShopDrawingPage), which the window only has to paint.

// A rectangle in the door's own units, origin at the door's top-left
// corner, y growing downward. Corners come as the picture has them, so
// they may be reversed (a negative opening width or lower height).
struct TUnitRect {
  std::int64_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  friend bool operator==(const TUnitRect&, const TUnitRect&) = default;
};

// The side of the door a dimension is written on.
enum class TSide { Top, Bottom, Left, Right };

// One dimension: the length from From to To along the side it is written on
// (x for Top and Bottom, y for Left and Right), in the door's units, drawn
// in row Tier counted outward from the door. Value is To - From, and may be
// zero or negative as the summary reports it.
struct TDimension {
  TSide Side = TSide::Top;
  int Tier = 0;
  std::int64_t From = 0, To = 0;
  std::int64_t Value = 0;
  std::string Text;
  friend bool operator==(const TDimension&, const TDimension&) = default;
};

struct TShopDrawing {
  // The outline, then the upper and lower opening of each section: the
  // rectangles the picture draws, unscaled.
  std::vector<TUnitRect> Rects;
  // Overall width (top), every opening's width (bottom), overall height
  // (left); the upper opening, the mullion and the lower opening in a
  // chain, and outside it the mullion's height above the base (right).
  std::vector<TDimension> Dimensions;
  TDoorSummary Caption;
};

// `spec` must have passed the checks of ReadDoorSpec. Every coordinate is
// 64-bit, so no valid door overflows.
TShopDrawing MakeShopDrawing(const TDoorSpec& spec);

// Page geometry, in the page's units (points, say), origin at the top-left
// corner of the area to fill, y growing downward.
struct TPagePoint {
  double X = 0, Y = 0;
  friend bool operator==(const TPagePoint&, const TPagePoint&) = default;
};

struct TPageLine {
  TPagePoint A, B;
};

// Corners as the drawing has them; the painter normalises.
struct TPageRect {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A dimension's value, centred on Centre; a vertical one reads from bottom
// to top. It sits at the middle of its length, or just past the length's
// far end (right, or below) when it is longer than the length between the
// ticks.
struct TPageLabel {
  std::string Text;
  TPagePoint Centre;
  bool Vertical = false;
};

// One caption line, its top-left corner at TopLeft.
struct TCaptionLine {
  std::string Text;
  TPagePoint TopLeft;
};

// The area to fill, the height of one line of text in it and the width of
// one character of a value (digits and the minus sign are about as wide).
struct TPageSpec {
  double Width = 0;
  double Height = 0;
  double TextHeight = 0;
  double CharWidth = 0;
};

struct TShopDrawingPage {
  double Scale = 0;  // page units per unit of the door
  std::vector<TPageRect> Rects;
  // Dimension lines, extension lines and the ticks at their ends.
  std::vector<TPageLine> Lines;
  std::vector<TPageLabel> Labels;  // one per dimension, in its order
  std::vector<TCaptionLine> Caption;
};

// Fits the drawing with its dimensions into the area, centred above the
// caption, which runs along the bottom. The rows of dimensions and the
// caption take room in text heights, whatever the scale; a page too small
// for them gets a scale of zero rather than a negative one.
TShopDrawingPage LayoutShopDrawingPage(const TShopDrawing& drawing, const TPageSpec& page);

// Whether the drawing comes out larger on the page turned sideways.
bool PrefersLandscape(const TShopDrawing& drawing, const TPageSpec& portrait);

}  // namespace door
