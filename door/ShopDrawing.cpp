#include "ShopDrawing.h"

#include <algorithm>

#include "CutList.h"

namespace door {
namespace {

TDimension Dimension(TSide side, int group, std::int64_t from, std::int64_t to) {
  return {side, group, from, to, to - from, std::to_string(to - from)};
}

}  // namespace

TShopDrawing MakeShopDrawing(const TDoorSpec& spec) {
  const std::int64_t doorW = spec.DoorW;
  const std::int64_t doorH = spec.DoorH;
  const std::int64_t mullion = spec.MullionW;
  const std::int64_t hob = spec.MullionHOB;
  const std::int64_t section = SectionW(spec);

  TShopDrawing drawing;
  drawing.Rects.push_back({0, 0, doorW, doorH});
  for (std::int64_t i = 0; i < spec.Frames; ++i) {
    const std::int64_t x = mullion + i * (mullion + section);
    drawing.Rects.push_back({x, mullion, x + section, doorH - hob - mullion});
    drawing.Rects.push_back({x, doorH - hob, x + section, doorH - mullion});
  }

  auto& dimensions = drawing.Dimensions;
  dimensions.push_back(Dimension(TSide::Bottom, 0, 0, mullion));
  for (std::int64_t i = 0; i < spec.Frames; ++i) {
    const std::int64_t x = mullion + i * (mullion + section);
    dimensions.push_back(Dimension(TSide::Bottom, 0, x, x + section));
    if (i + 1 < spec.Frames) {
      dimensions.push_back(Dimension(TSide::Bottom, 0, x + section, x + section + mullion));
    }
  }
  dimensions.push_back(Dimension(TSide::Bottom, 0, doorW - RightStileW(spec), doorW));
  dimensions.push_back(Dimension(TSide::Bottom, 1, 0, doorW));

  // Up the height, each from its lower edge to its upper one in the
  // picture's y (so To - From is the length, y growing downward).
  const std::int64_t mullionTop = doorH - hob - mullion;
  dimensions.push_back(Dimension(TSide::Left, 0, doorH - mullion, doorH));
  dimensions.push_back(Dimension(TSide::Left, 0, doorH - hob, doorH - mullion));
  dimensions.push_back(Dimension(TSide::Left, 0, mullionTop, doorH - hob));
  dimensions.push_back(Dimension(TSide::Left, 0, mullion, mullionTop));
  dimensions.push_back(Dimension(TSide::Left, 0, 0, mullion));
  dimensions.push_back(Dimension(TSide::Left, 1, doorH - hob, doorH));
  dimensions.push_back(Dimension(TSide::Left, 2, 0, doorH));

  drawing.RemainderNote = RemainderNote(spec);
  return drawing;
}

TUnitBounds DrawnBounds(const std::vector<TUnitRect>& rects) {
  TUnitBounds b{rects.front().X1, rects.front().Y1, rects.front().X1, rects.front().Y1};
  for (const TUnitRect& r : rects) {
    b.Left = std::min({b.Left, r.X1, r.X2});
    b.Right = std::max({b.Right, r.X1, r.X2});
    b.Top = std::min({b.Top, r.Y1, r.Y2});
    b.Bottom = std::max({b.Bottom, r.Y1, r.Y2});
  }
  return b;
}

std::optional<std::string> RemainderNote(const TDoorSpec& spec) {
  const std::int64_t left = RightStileW(spec) - spec.MullionW;
  if (left == 0) return std::nullopt;
  // A negative remainder (the sections come out negative and the division
  // truncates toward zero) narrows the stile.
  const std::string change = left > 0 ? " + " + std::to_string(left) + " left over"
                                      : " - " + std::to_string(-left) + " short";
  return "Right stile " + std::to_string(RightStileW(spec)) + ": " + std::to_string(spec.MullionW) +
         change + " by dividing the width into " + std::to_string(spec.Frames) + " openings";
}

}  // namespace door
