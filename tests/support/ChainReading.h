#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "DimensionLayout.h"
#include "ShopDrawing.h"

namespace doortest {

// What reads wrong in a drawing's chains, one line a fault; empty when,
// along every row of values on either side, the values come in the order
// of their spans and none stands inside the extent of another span of its
// row, as a joiner reads a sheet left to right (and bottom to top). Spans
// are found on the page from the door's outline, which the layout draws
// first, so this knows nothing of how the layout placed them.
inline std::vector<std::string> ChainReadingFaults(const door::TShopDrawing& drawing,
                                                   const door::TDimensionLayout& layout) {
  const door::TUnitRect& door = drawing.Rects.front();
  const door::TPageRect& page = layout.Rects.front();
  const auto pageX = [&](std::int64_t unit) {
    return page.X1 + static_cast<double>(unit - door.X1) * (page.X2 - page.X1) /
                         static_cast<double>(door.X2 - door.X1);
  };
  const auto pageY = [&](std::int64_t unit) {
    return page.Y1 + static_cast<double>(unit - door.Y1) * (page.Y2 - page.Y1) /
                         static_cast<double>(door.Y2 - door.Y1);
  };
  struct TPlaced {
    bool Bottom;
    double Across;      // the row, where the value's box starts across
    double A, B;        // its span along the row, A <= B
    double V0, V1;      // its value along the row
    std::string Text;
  };
  std::vector<TPlaced> placed;
  for (std::size_t i = 0; i < drawing.Dimensions.size() && i < layout.Values.size(); ++i) {
    const door::TDimension& dimension = drawing.Dimensions[i];
    const door::TBox& box = layout.Values[i].Box;
    const bool bottom = dimension.Side == door::TSide::Bottom;
    const double from = bottom ? pageX(dimension.From) : pageY(dimension.From);
    const double to = bottom ? pageX(dimension.To) : pageY(dimension.To);
    placed.push_back({bottom, bottom ? box.Y : box.X, std::min(from, to), std::max(from, to),
                      bottom ? box.X : box.Y, bottom ? box.Right() : box.Bottom(),
                      layout.Values[i].Text});
  }
  std::vector<std::string> faults;
  const double tolerance = 1e-6;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = 0; j < placed.size(); ++j) {
      const TPlaced& p = placed[i];
      const TPlaced& q = placed[j];
      if (i == j || p.Bottom != q.Bottom || std::abs(p.Across - q.Across) > tolerance) continue;
      const std::string pair = "\"" + p.Text + "\" (" + std::to_string(i) + ") and \"" + q.Text +
                               "\" (" + std::to_string(j) + ")";
      if (p.V0 < q.B - tolerance && q.A + tolerance < p.V1) {
        faults.push_back("\"" + p.Text + "\" (" + std::to_string(i) +
                         ") stands inside the span of \"" + q.Text + "\" (" + std::to_string(j) +
                         ")");
      }
      const double spans = (p.A + p.B) / 2 - (q.A + q.B) / 2;
      const double values = (p.V0 + p.V1) / 2 - (q.V0 + q.V1) / 2;
      if (i < j && spans * values < 0) faults.push_back(pair + " read in the wrong order");
    }
  }
  return faults;
}

}  // namespace doortest
