#include "ShopDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace door {
namespace {

TDimension Dimension(TSide side, int tier, std::int64_t from, std::int64_t to) {
  return {side, tier, from, to, to - from, std::to_string(to - from)};
}

// Room around the drawing, in text heights: each row of dimensions is two
// text heights out from the one before; its text sits a quarter of a text
// height outside the line.
constexpr double kRowSpacing = 2.0;
constexpr double kTextGap = 0.25;
constexpr double kExtensionGap = 0.25;       // between the drawing and an extension line
constexpr double kExtensionOvershoot = 0.5;  // of an extension line past its row
constexpr double kTickHalf = 0.3;
constexpr double kCaptionGap = 1.5;  // between the lowest text and the caption

struct TBounds {
  std::int64_t Left, Top, Right, Bottom;
};

// Everything drawn, not only the outline: a negative opening width can
// reach out of the door, and the dimensions keep outside of that.
TBounds BoundsOf(const std::vector<TUnitRect>& rects) {
  TBounds bounds{rects.front().X1, rects.front().Y1, rects.front().X1, rects.front().Y1};
  for (const TUnitRect& rect : rects) {
    for (const std::int64_t x : {rect.X1, rect.X2}) {
      bounds.Left = std::min(bounds.Left, x);
      bounds.Right = std::max(bounds.Right, x);
    }
    for (const std::int64_t y : {rect.Y1, rect.Y2}) {
      bounds.Top = std::min(bounds.Top, y);
      bounds.Bottom = std::max(bounds.Bottom, y);
    }
  }
  return bounds;
}

// Rows of dimensions on each side, indexed by TSide.
std::array<int, 4> RowsPerSide(const std::vector<TDimension>& dimensions) {
  std::array<int, 4> rows{};
  for (const TDimension& dimension : dimensions) {
    int& count = rows[static_cast<std::size_t>(dimension.Side)];
    count = std::max(count, dimension.Tier + 1);
  }
  return rows;
}

// How far a side's rows and their texts reach out from the drawing.
double Reach(int rows, double textHeight) {
  return rows == 0 ? 0.0 : (rows * kRowSpacing + kTextGap + 1.0) * textHeight;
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
  dimensions.push_back(Dimension(TSide::Top, 0, 0, doorW));
  for (std::int64_t i = 0; i < spec.Frames; ++i) {
    const std::int64_t x = mullion + i * (mullion + section);
    dimensions.push_back(Dimension(TSide::Bottom, 0, x, x + section));
  }
  dimensions.push_back(Dimension(TSide::Left, 0, 0, doorH));
  dimensions.push_back(Dimension(TSide::Right, 0, mullion, mullion + UpperH(spec)));
  dimensions.push_back(Dimension(TSide::Right, 0, doorH - hob - mullion, doorH - hob));
  dimensions.push_back(Dimension(TSide::Right, 0, doorH - hob, doorH - mullion));
  dimensions.push_back(Dimension(TSide::Right, 1, doorH - hob, doorH));

  drawing.Caption = DoorSummaryLines(spec);
  return drawing;
}

TShopDrawingPage LayoutShopDrawingPage(const TShopDrawing& drawing, const TPageSpec& page) {
  const double text = page.TextHeight;
  const TBounds bounds = BoundsOf(drawing.Rects);
  const auto rows = RowsPerSide(drawing.Dimensions);
  const auto reach = [&](TSide side) { return Reach(rows[static_cast<std::size_t>(side)], text); };

  const double captionTop = page.Height - static_cast<double>(drawing.Caption.size()) * text;
  const double drawingW = static_cast<double>(bounds.Right - bounds.Left);
  const double drawingH = static_cast<double>(bounds.Bottom - bounds.Top);
  const double roomW = page.Width - reach(TSide::Left) - reach(TSide::Right);
  const double roomH = captionTop - kCaptionGap * text - reach(TSide::Top) - reach(TSide::Bottom);

  TShopDrawingPage result;
  // The outline is at least one unit each way, so neither size is zero.
  result.Scale = std::max(0.0, std::min(roomW / drawingW, roomH / drawingH));
  const double s = result.Scale;

  // Centred across the page and in the height above the caption.
  const double left = reach(TSide::Left) + (roomW - drawingW * s) / 2;
  const double top = reach(TSide::Top) + (roomH - drawingH * s) / 2;
  const double right = left + drawingW * s;
  const double bottom = top + drawingH * s;
  const auto x = [&](std::int64_t unit) {
    return left + static_cast<double>(unit - bounds.Left) * s;
  };
  const auto y = [&](std::int64_t unit) {
    return top + static_cast<double>(unit - bounds.Top) * s;
  };

  for (const TUnitRect& rect : drawing.Rects) {
    result.Rects.push_back({x(rect.X1), y(rect.Y1), x(rect.X2), y(rect.Y2)});
  }

  for (const TDimension& dimension : drawing.Dimensions) {
    const bool horizontal = dimension.Side == TSide::Top || dimension.Side == TSide::Bottom;
    // +1 where the side's outside lies toward growing coordinates.
    const double outward =
        dimension.Side == TSide::Bottom || dimension.Side == TSide::Right ? 1.0 : -1.0;
    const double edge = dimension.Side == TSide::Top      ? top
                        : dimension.Side == TSide::Bottom ? bottom
                        : dimension.Side == TSide::Left   ? left
                                                          : right;
    const double row = edge + outward * (dimension.Tier + 1) * kRowSpacing * text;
    const double from = horizontal ? x(dimension.From) : y(dimension.From);
    const double to = horizontal ? x(dimension.To) : y(dimension.To);
    // Along the dimension and across it, turned into page coordinates.
    const auto at = [horizontal](double along, double across) {
      return horizontal ? TPagePoint{along, across} : TPagePoint{across, along};
    };

    result.Lines.push_back({at(from, row), at(to, row)});
    const double tick = kTickHalf * text;
    for (const double end : {from, to}) {
      result.Lines.push_back({at(end, edge + outward * kExtensionGap * text),
                              at(end, row + outward * kExtensionOvershoot * text)});
      // A slash across the end, the same way round on every side.
      result.Lines.push_back({TPagePoint{at(end, row).X - tick, at(end, row).Y + tick},
                              TPagePoint{at(end, row).X + tick, at(end, row).Y - tick}});
    }
    // A value too long for its length goes past the far end, clear of the
    // tick there, rather than over the neighbours' ticks.
    const double length = static_cast<double>(dimension.Text.size()) * page.CharWidth;
    const double along = length + 2 * tick <= std::abs(to - from)
                             ? (from + to) / 2
                             : std::max(from, to) + tick + length / 2;
    result.Labels.push_back(
        {dimension.Text, at(along, row + outward * (kTextGap + 0.5) * text), !horizontal});
  }

  for (std::size_t i = 0; i < drawing.Caption.size(); ++i) {
    result.Caption.push_back(
        {drawing.Caption[i], {0.0, captionTop + static_cast<double>(i) * text}});
  }
  return result;
}

bool PrefersLandscape(const TShopDrawing& drawing, const TPageSpec& portrait) {
  const TPageSpec landscape{portrait.Height, portrait.Width, portrait.TextHeight,
                            portrait.CharWidth};
  return LayoutShopDrawingPage(drawing, landscape).Scale >
         LayoutShopDrawingPage(drawing, portrait).Scale;
}

}  // namespace door
