#pragma once

#include <functional>
#include <string_view>

namespace door {

// How wide a text comes out, handed in by whoever paints it, so that the
// layout keeps its texts apart with the painter's own font and stays free
// of any toolkit. Sizes are the font's size in points; widths in points.
struct TTextMeasure {
  std::function<double(std::string_view text, double size)> Width;
  double LineHeight = 1.2;  // a line's height, in font sizes
  double Height(double size) const { return LineHeight * size; }
};

}  // namespace door
