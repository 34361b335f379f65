#include "SheetGeometry.h"

#include <algorithm>
#include <utility>

namespace door {

bool BoxesOverlap(const TBox& a, const TBox& b) {
  return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

// Clips the segment to the box's open inside (Liang-Barsky): it crosses
// the box when a part of positive length, or a single inside point, is
// left.
bool LineCrossesBox(const TPageLine& line, const TBox& box) {
  const double dx = line.B.X - line.A.X;
  const double dy = line.B.Y - line.A.Y;
  double enter = 0, leave = 1;
  const std::pair<double, double> sides[] = {{-dx, line.A.X - box.X},
                                             {dx, box.Right() - line.A.X},
                                             {-dy, line.A.Y - box.Y},
                                             {dy, box.Bottom() - line.A.Y}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      // Parallel to this side: inside only strictly between the edges.
      if (q <= 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  if (enter < leave) return true;
  // One point: inside only if strictly within on both axes.
  const double x = line.A.X + enter * dx, y = line.A.Y + enter * dy;
  return x > box.X && x < box.Right() && y > box.Y && y < box.Bottom();
}

bool BoxInside(const TBox& inner, const TBox& outer) {
  // A millionth of a point for the rounding of sums laid end to end.
  constexpr double kSlack = 1e-6;
  return inner.X >= outer.X - kSlack && inner.Y >= outer.Y - kSlack &&
         inner.Right() <= outer.Right() + kSlack && inner.Bottom() <= outer.Bottom() + kSlack;
}

TBox Bounds(const TPageRect& rect) {
  const double left = std::min(rect.X1, rect.X2), top = std::min(rect.Y1, rect.Y2);
  return {left, top, std::max(rect.X1, rect.X2) - left, std::max(rect.Y1, rect.Y2) - top};
}

}  // namespace door
