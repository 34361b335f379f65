#include "ShopDrawing.h"

#include <algorithm>
#include <cstddef>

namespace door {
namespace {

// The members as built, in the order TShopDrawing::Rects gives them.
void AddMembers(const TBuiltDoor& door, const TDoorSpec& spec, TBuild build,
                std::vector<TUnitRect>& rects) {
  const std::int64_t doorW = spec.DoorW;
  const std::int64_t doorH = spec.DoorH;
  const std::int64_t between = doorW - door.RightStileW;  // the right stile's inner edge
  const std::int64_t bottomRailY = doorH - door.BottomRailW;
  rects.push_back({0, 0, door.LeftStileW, doorH});
  rects.push_back({between, 0, doorW, doorH});
  rects.push_back({door.LeftStileW, 0, between, door.TopRailW});
  rects.push_back({door.LeftStileW, bottomRailY, between, doorH});

  std::vector<std::int64_t> muntinX;  // each muntin's left edge
  for (std::size_t i = 0; i + 1 < door.OpeningX.size(); ++i) {
    muntinX.push_back(door.OpeningX[i] + door.OpeningW[i]);
  }
  if (build == TBuild::MuntinsThrough) {
    for (const std::int64_t x : muntinX) {
      rects.push_back({x, door.TopRailW, x + door.MuntinW, bottomRailY});
    }
    for (std::size_t i = 0; i < door.OpeningX.size(); ++i) {
      const std::int64_t x = door.OpeningX[i];
      rects.push_back({x, door.MidRailY, x + door.OpeningW[i], door.LowerY});
    }
    return;
  }
  rects.push_back({door.LeftStileW, door.MidRailY, between, door.LowerY});
  for (const std::int64_t x : muntinX) {
    rects.push_back({x, door.TopRailW, x + door.MuntinW, door.MidRailY});
    rects.push_back({x, door.LowerY, x + door.MuntinW, bottomRailY});
  }
}

// "96 (95 + 1)": a stile's width with its share, or the width alone when
// it has none.
std::string WithShare(std::int64_t base, std::int64_t share, TLengthFormat format) {
  if (share == 0) return LengthText(base, format);
  const std::string change =
      share > 0 ? " + " + LengthText(share, format) : " - " + LengthText(-share, format);
  return LengthText(base + share, format) + " (" + LengthText(base, format) + change + ")";
}

}  // namespace

TShopDrawing MakeShopDrawing(const TDoorSpec& spec, const TConstruction& construction,
                             TLengthFormat format) {
  const std::int64_t doorW = spec.DoorW;
  const std::int64_t doorH = spec.DoorH;
  const std::int64_t hob = spec.MullionHOB;
  const TBuiltDoor door = BuildDoor(spec, construction);
  const std::size_t frames = door.OpeningX.size();

  TShopDrawing drawing;
  drawing.Rects.push_back({0, 0, doorW, doorH});
  for (std::size_t i = 0; i < frames; ++i) {
    const std::int64_t x = door.OpeningX[i];
    const std::int64_t right = x + door.OpeningW[i];
    drawing.Rects.push_back({x, door.UpperY, right, door.MidRailY});
    drawing.Rects.push_back({x, door.LowerY, right, doorH - door.BottomRailW});
  }
  if (!OriginalFrame(construction)) AddMembers(door, spec, construction.Build, drawing.Rects);

  auto& dimensions = drawing.Dimensions;
  const auto add = [&](TSide side, int group, std::int64_t from, std::int64_t to) {
    dimensions.push_back({side, group, from, to, to - from, LengthText(to - from, format)});
  };
  add(TSide::Bottom, 0, 0, door.LeftStileW);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::int64_t x = door.OpeningX[i];
    const std::int64_t right = x + door.OpeningW[i];
    add(TSide::Bottom, 0, x, right);
    if (i + 1 < frames) {
      add(TSide::Bottom, 0, right, right + door.MuntinW);
    }
  }
  add(TSide::Bottom, 0, doorW - door.RightStileW, doorW);
  add(TSide::Bottom, 1, 0, doorW);

  // Up the height, each from its lower edge to its upper one in the
  // picture's y (so To - From is the length, y growing downward).
  add(TSide::Left, 0, doorH - door.BottomRailW, doorH);
  add(TSide::Left, 0, door.LowerY, doorH - door.BottomRailW);
  add(TSide::Left, 0, door.MidRailY, door.LowerY);
  add(TSide::Left, 0, door.UpperY, door.MidRailY);
  add(TSide::Left, 0, 0, door.UpperY);
  add(TSide::Left, 1, doorH - hob, doorH);
  add(TSide::Left, 2, 0, doorH);

  drawing.RemainderNote = RemainderNote(spec, construction, format);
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

std::optional<std::string> RemainderNote(const TDoorSpec& spec, const TConstruction& construction,
                                         TLengthFormat format) {
  const TBuiltDoor door = BuildDoor(spec, construction);
  const std::int64_t left = door.Remainder;
  if (left == 0) return std::nullopt;
  const std::string division =
      " by dividing the width into " + std::to_string(spec.Frames) + " openings";
  // A negative remainder (the openings come out negative and the division
  // truncates toward zero) narrows what takes it.
  const std::string amount =
      left > 0 ? LengthText(left, format) + " left over" : LengthText(-left, format) + " short";
  switch (construction.Remainder) {
    case TRemainder::RightStile:
      return "Right stile " + LengthText(door.RightStileW, format) + ": " +
             LengthText(door.RightStileBase, format) + (left > 0 ? " + " : " - ") + amount +
             division;
    case TRemainder::Stiles:
      return "Stiles share the " + amount + division + ": left " +
             WithShare(door.LeftStileBase, door.LeftStileW - door.LeftStileBase, format) +
             ", right " +
             WithShare(door.RightStileBase, door.RightStileW - door.RightStileBase, format);
    case TRemainder::Openings: {
      const std::int64_t count = left > 0 ? left : -left;
      const std::string which = count == 1 ? "the leftmost opening"
                                           : "the " + std::to_string(count) + " leftmost openings";
      return "The " + amount + division + (left > 0 ? " widens " : " narrows ") + which + " to " +
             LengthText(door.OpeningW.front(), format);
    }
  }
  return std::nullopt;
}

}  // namespace door
