#pragma once

#include <string>

namespace door {

// Geometry on a sheet of paper, in points (1/72 inch), origin at the
// paper's top-left corner, y growing downward.

struct TPagePoint {
  double X = 0, Y = 0;
  friend bool operator==(const TPagePoint&, const TPagePoint&) = default;
};

struct TPageLine {
  TPagePoint A, B;
};

// Corners as the drawing has them (a negative opening's are reversed);
// the painter normalises.
struct TPageRect {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// An upright box: left, top, width, height; never negative in size.
struct TBox {
  double X = 0, Y = 0, W = 0, H = 0;
  double Right() const { return X + W; }
  double Bottom() const { return Y + H; }
};

enum class TAlign { Left, Centre, Right };

// A text and the box it must stay in. A vertical text reads from bottom to
// top, its box standing upright on the page. An elided one is shortened by
// the painter to the box's width (its length along the text), the rest
// replaced by an ellipsis; the others fit as measured.
struct TSheetText {
  std::string Text;
  TBox Box;
  double Size = 0;  // the font's size in points
  TAlign Align = TAlign::Left;
  bool Vertical = false;
  bool Elide = false;
  bool Bold = false;  // headings: the one weight a sheet's texts differ in
};

// Whether two boxes share any inside point (touching edges do not count).
bool BoxesOverlap(const TBox& a, const TBox& b);

// Whether any point of the segment lies strictly inside the box.
bool LineCrossesBox(const TPageLine& line, const TBox& box);

// Whether `inner` lies inside `outer`, edges included, give or take a
// millionth of a point.
bool BoxInside(const TBox& inner, const TBox& outer);

TBox Bounds(const TPageRect& rect);

}  // namespace door
