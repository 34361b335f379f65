#include "DimensionLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace door {
namespace {

// Distances across a row, in text heights: the first row's line lies one
// out from the drawing, each further row one and a half beyond; a value
// sits a fifth outside its line; extension lines start a quarter off the
// drawing and run on a little past their row, as drawings have them, so
// a value may not sit over a neighbour's.
constexpr double kFirstRow = 1.0;
constexpr double kRowStep = 1.7;
constexpr double kTextGap = 0.2;
constexpr double kExtensionGap = 0.25;
constexpr double kOvershoot = 0.4;
constexpr double kTickHalf = 0.3;
constexpr double kTickClearance = 0.15;  // along, between a tick and a value
constexpr double kValuePadding = 0.1;    // kept free around every value
// More rows than a side has dimensions are never needed: a dimension alone
// outside all others meets nothing.
constexpr int kMaxRows = 64;

TBox Inflated(const TBox& box, double by) {
  return {box.X - by, box.Y - by, box.W + 2 * by, box.H + 2 * by};
}

// One side's frame: where its rows lie and which way is outward.
struct TSideFrame {
  bool Horizontal;  // the values run along x
  double Edge;      // the drawing's edge across
  double Outward;   // +1 when outward grows the coordinate across

  TPagePoint At(double along, double across) const {
    return Horizontal ? TPagePoint{along, across} : TPagePoint{across, along};
  }
  double Row(int row, double text) const {
    return Edge + Outward * (kFirstRow + kRowStep * row) * text;
  }
  TBox Box(double alongStart, double length, double row, double text) const {
    const double near = row + Outward * kTextGap * text;
    const double far = row + Outward * (kTextGap + 1.0) * text;
    const double acrossStart = std::min(near, far);
    return Horizontal ? TBox{alongStart, acrossStart, length, text}
                      : TBox{acrossStart, alongStart, text, length};
  }
};

// An open interval along a row that a value may not reach into.
struct TBlocked {
  double From, To;
};

// What a value must keep clear of along one lane (the strip its row's
// values take): the values already placed, the lines already drawn, the
// extension lines as far as they reach, and, where a dimension not yet
// placed ends, an extension line without end, since it may yet be carried
// out through any row. The value's padding is added around each.
class TLane {
 public:
  TLane(const TSideFrame& side, double acrossStart, double acrossEnd, double padding)
      : Side_(side), Start_(acrossStart), End_(acrossEnd), Padding_(padding) {}

  void Block(const TBox& box) {
    const double start = Side_.Horizontal ? box.Y : box.X;
    const double end = Side_.Horizontal ? box.Bottom() : box.Right();
    if (end <= Start_ - Padding_ || start >= End_ + Padding_) return;
    const double from = Side_.Horizontal ? box.X : box.Y;
    const double to = Side_.Horizontal ? box.Right() : box.Bottom();
    Blocked_.push_back({from - Padding_, to + Padding_});
  }

  // The part of the line inside the padded lane, projected along.
  void Block(const TPageLine& line) {
    const double a0 = Side_.Horizontal ? line.A.X : line.A.Y;
    const double a1 = Side_.Horizontal ? line.B.X : line.B.Y;
    const double c0 = Side_.Horizontal ? line.A.Y : line.A.X;
    const double c1 = Side_.Horizontal ? line.B.Y : line.B.X;
    const double low = Start_ - Padding_, high = End_ + Padding_;
    if (c0 == c1) {
      if (c0 > low && c0 < high) Blocked_.push_back({std::min(a0, a1), std::max(a0, a1)});
      return;
    }
    double t0 = (low - c0) / (c1 - c0), t1 = (high - c0) / (c1 - c0);
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(t0, 0.0);
    t1 = std::min(t1, 1.0);
    if (t0 >= t1) return;
    const double u0 = a0 + t0 * (a1 - a0), u1 = a0 + t1 * (a1 - a0);
    Blocked_.push_back({std::min(u0, u1) - Padding_, std::max(u0, u1) + Padding_});
  }

  bool Free(double from, double to) const {
    for (const TBlocked& blocked : Blocked_) {
      if (from < blocked.To && blocked.From < to) return false;
    }
    return true;
  }

  // The nearest start at or past `start` (forward) or end at or before it
  // (backward) where `length` is free; nothing within `reach`.
  std::optional<double> Slot(double start, double length, bool forward, double reach) const {
    double at = start;
    // Each obstacle met pushes past its far side; at most one push per
    // obstacle, so this ends.
    for (std::size_t round = 0; round <= Blocked_.size(); ++round) {
      if (std::abs(at - start) > reach) return std::nullopt;
      const double from = forward ? at : at - length;
      const double to = forward ? at + length : at;
      const TBlocked* hit = nullptr;
      for (const TBlocked& blocked : Blocked_) {
        if (from < blocked.To && blocked.From < to) {
          if (hit == nullptr || (forward ? blocked.To > hit->To : blocked.From < hit->From)) {
            hit = &blocked;
          }
        }
      }
      if (hit == nullptr) return at;
      at = forward ? hit->To : hit->From;
    }
    return std::nullopt;
  }

 private:
  TSideFrame Side_;
  double Start_, End_, Padding_;
  std::vector<TBlocked> Blocked_;
};

// An extension line where a dimension ends, on a side, reaching out to
// the outermost row that ends there.
struct TExtension {
  std::size_t Side;
  double Along;
  int Row;      // the outermost placed so far; -1 for none
  int Pending;  // dimensions ending here not yet placed
};

class TPlacer {
 public:
  TPlacer(const std::array<TSideFrame, 2>& sides, const TTextMeasure& measure, double textSize)
      : Sides_(sides), Measure_(measure), Size_(textSize), Text_(measure.Height(textSize)) {}

  std::vector<TPageLine> Lines;
  std::vector<TSheetText> Values;

  // Every dimension, in the order they are placed, before any is.
  void Plan(std::size_t side, int group, double from, double to) {
    Plan_.push_back({side, group, std::min(from, to), std::max(from, to), -1, 0, 0});
    AddEnd(side, from);
    AddEnd(side, to);
  }

  // Every place a dimension ends, before any is placed.
  void AddEnd(std::size_t side, double along) {
    for (TExtension& extension : Extensions_) {
      if (extension.Side == side && extension.Along == along) {
        ++extension.Pending;
        return;
      }
    }
    Extensions_.push_back({side, along, -1, 1});
  }

  // Places the next dimension planned in the first row from `firstRow`
  // where its value meets nothing and keeps the row readable; returns the
  // row.
  int Place(const std::string& text, int firstRow) {
    const std::size_t index = Next_++;
    FirstRow_ = firstRow;
    const std::size_t s = Plan_[index].Side;
    const TSideFrame& side = Sides_[s];
    const double a = Plan_[index].A, b = Plan_[index].B;
    const double length = Measure_.Width(text, Size_);
    const double clear = (kTickHalf + kTickClearance) * Text_;
    // Beside the span, a value goes no further than this from its tick,
    // unless its row holds no value yet (then it goes where it is free).
    const double shortLeader = 4 * Text_;
    for (int row = firstRow;; ++row) {
      const double across = side.Row(row, Text_);
      const TBox probe = side.Box(0, 0, across, Text_);
      const TLane lane = LaneAt(side, probe);
      const bool rowEmpty = RowEmpty(s, row);
      const bool last = row + 1 >= kMaxRows;
      const double reach = rowEmpty || last ? 1e300 : shortLeader;

      std::optional<double> start;
      std::optional<TPageLine> leader;
      const double centred = (a + b - length) / 2;
      if (length + 2 * clear <= b - a && lane.Free(centred, centred + length) &&
          Readable(index, row, centred, centred + length)) {
        start = centred;
      } else {
        const auto after = Beside(lane, index, row, b + clear, length, true, reach);
        const auto before = Beside(lane, index, row, a - clear, length, false, reach);
        const bool useAfter = after && (!before || *after - (b + clear) <= (a - clear) - *before);
        if (useAfter) {
          start = *after;
          leader = TPageLine{side.At(b, across), side.At(*after + length, across)};
        } else if (before) {
          start = *before - length;
          leader = TPageLine{side.At(*start, across), side.At(a, across)};
        }
      }
      if (!start) {
        if (!last) continue;
        start = b + clear;
        leader = TPageLine{side.At(b, across), side.At(*start + length, across)};
      }
      std::vector<TPageLine> lines = DimensionLines(side, a, b, across);
      if (leader) lines.push_back(*leader);
      const TBox box = side.Box(*start, length, across, Text_);
      if (!last && !LinesClear(lines)) continue;
      Lines.insert(Lines.end(), lines.begin(), lines.end());
      Values.push_back({.Text = text,
                        .Box = box,
                        .Size = Size_,
                        .Align = TAlign::Centre,
                        .Vertical = !side.Horizontal});
      Rows_.push_back({s, row});
      Plan_[index].Row = row;
      Plan_[index].V0 = *start;
      Plan_[index].V1 = *start + length;
      for (TExtension& extension : Extensions_) {
        if (extension.Side != s) continue;
        // A zero-length span ends twice at one place.
        const int ends = (extension.Along == a) + (extension.Along == b);
        if (ends == 0) continue;
        extension.Row = std::max(extension.Row, row);
        extension.Pending -= ends;
      }
      return row;
    }
  }

  // The extension lines, each as far out as its outermost row.
  void DrawExtensions() {
    for (const TExtension& extension : Extensions_) {
      if (extension.Row < 0) continue;
      const TSideFrame& side = Sides_[extension.Side];
      Lines.push_back({side.At(extension.Along, side.Edge + side.Outward * kExtensionGap * Text_),
                       side.At(extension.Along, side.Row(extension.Row, Text_) +
                                                    side.Outward * kOvershoot * Text_)});
    }
  }

 private:
  TLane LaneAt(const TSideFrame& side, const TBox& probe) const {
    const double start = side.Horizontal ? probe.Y : probe.X;
    const double end = start + Text_;
    TLane lane(side, start, end, kValuePadding * Text_);
    for (const TSheetText& value : Values) lane.Block(value.Box);
    for (const TPageLine& line : Lines) lane.Block(line);
    for (const TExtension& extension : Extensions_) {
      const TSideFrame& other = Sides_[extension.Side];
      // Where a dimension still to be placed ends, its extension line may
      // yet run out through any row.
      const double reach = extension.Pending > 0 ? other.Edge + other.Outward * 1e9
                                                 : other.Row(extension.Row, Text_) +
                                                       other.Outward * kOvershoot * Text_;
      if (extension.Pending <= 0 && extension.Row < 0) continue;
      lane.Block(
          TPageLine{other.At(extension.Along, other.Edge + other.Outward * kExtensionGap * Text_),
                    other.At(extension.Along, reach)});
    }
    return lane;
  }

  // Whether a value along [v0, v1] for the planned dimension `index` on
  // `row` keeps the row reading as drawings read: it stands inside no
  // other span of the row, no other value of the row stands inside its
  // span, and along the row the values come in the order of their spans.
  // On the group's first row, a dimension of the group not yet placed
  // counts as on it with its value centred, since it is tried there first.
  bool Readable(std::size_t index, int row, double v0, double v1) const {
    const TPlanned& self = Plan_[index];
    const double mid = (self.A + self.B) / 2, centre = (v0 + v1) / 2;
    for (std::size_t j = 0; j < Plan_.size(); ++j) {
      const TPlanned& other = Plan_[j];
      if (j == index || other.Side != self.Side) continue;
      const bool placed = other.Row >= 0;
      if (placed ? other.Row != row : !Pending(j, index, row)) continue;
      const double otherMid = (other.A + other.B) / 2;
      const double o0 = placed ? other.V0 : otherMid, o1 = placed ? other.V1 : otherMid;
      if (v0 < other.B && other.A < v1) return false;
      if (placed && o0 < self.B && self.A < o1) return false;
      if ((mid - otherMid) * (centre - (o0 + o1) / 2) < 0) return false;
    }
    return true;
  }

  // Whether `j`, not yet placed, is to be tried on `row` after `index`.
  bool Pending(std::size_t j, std::size_t index, int row) const {
    return j > index && Plan_[j].Group == Plan_[index].Group && row == FirstRow_;
  }

  // The nearest start past `start` (forward) or end before it where the
  // value is free on the lane and keeps the row readable: past every span
  // of the row it would stand inside; nothing within `reach`, or where
  // only the order stands in the way, which going further does not mend.
  std::optional<double> Beside(const TLane& lane, std::size_t index, int row, double start,
                               double length, bool forward, double reach) const {
    const double clear = (kTickHalf + kTickClearance) * Text_;
    double from = start;
    for (std::size_t round = 0; round <= Plan_.size(); ++round) {
      const double left = reach - std::abs(from - start);
      if (left < 0) return std::nullopt;
      const std::optional<double> slot = lane.Slot(from, length, forward, left);
      if (!slot) return std::nullopt;
      const double v0 = forward ? *slot : *slot - length;
      if (Readable(index, row, v0, v0 + length)) return slot;
      double next = from;
      for (std::size_t j = 0; j < Plan_.size(); ++j) {
        const TPlanned& other = Plan_[j];
        const bool onRow = other.Row >= 0 ? other.Row == row : Pending(j, index, row);
        if (j == index || other.Side != Plan_[index].Side || !onRow) continue;
        if (v0 < other.B && other.A < v0 + length) {
          next = forward ? std::max(next, other.B + clear) : std::min(next, other.A - clear);
        }
      }
      if (next == from) return std::nullopt;
      from = next;
    }
    return std::nullopt;
  }

  bool RowEmpty(std::size_t side, int row) const {
    return std::none_of(Rows_.begin(), Rows_.end(),
                        [&](const auto& used) { return used.first == side && used.second == row; });
  }

  // A new dimension's own lines may cross lines, never a value.
  bool LinesClear(const std::vector<TPageLine>& lines) const {
    for (const TSheetText& value : Values) {
      const TBox padded = Inflated(value.Box, kValuePadding * Text_);
      for (const TPageLine& line : lines) {
        if (LineCrossesBox(line, padded)) return false;
      }
    }
    return true;
  }

  // The dimension line and the slash across each end.
  std::vector<TPageLine> DimensionLines(const TSideFrame& side, double a, double b,
                                        double across) const {
    const double tick = kTickHalf * Text_;
    std::vector<TPageLine> lines{{side.At(a, across), side.At(b, across)}};
    for (const double end : {a, b}) {
      const TPagePoint at = side.At(end, across);
      lines.push_back({{at.X - tick, at.Y + tick}, {at.X + tick, at.Y - tick}});
    }
    return lines;
  }

  // A dimension as planned, and once placed its row and its value's
  // extent along the row.
  struct TPlanned {
    std::size_t Side;
    int Group;
    double A, B;  // its span along its side, A <= B
    int Row;      // -1 until placed
    double V0, V1;
  };

  std::array<TSideFrame, 2> Sides_;
  std::vector<TPlanned> Plan_;
  std::size_t Next_ = 0;
  int FirstRow_ = 0;  // of the group being placed
  const TTextMeasure& Measure_;
  double Size_;
  double Text_;
  std::vector<TExtension> Extensions_;
  std::vector<std::pair<std::size_t, int>> Rows_;
};

// The box around every point it is given; none before the first.
class TExtent {
 public:
  void Take(double x, double y) {
    if (!Box_) {
      Box_ = TBox{x, y, 0, 0};
      return;
    }
    const double left = std::min(Box_->X, x), top = std::min(Box_->Y, y);
    const double right = std::max(Box_->Right(), x), bottom = std::max(Box_->Bottom(), y);
    Box_ = TBox{left, top, right - left, bottom - top};
  }
  TBox Box() const { return Box_.value_or(TBox{}); }

 private:
  std::optional<TBox> Box_;
};

}  // namespace

TDimensionLayout LayoutDimensions(const TShopDrawing& drawing, double scale,
                                  const TTextMeasure& measure, double textSize) {
  const TUnitBounds bounds = DrawnBounds(drawing.Rects);
  const auto x = [&](std::int64_t unit) { return static_cast<double>(unit - bounds.Left) * scale; };
  const auto y = [&](std::int64_t unit) { return static_cast<double>(unit - bounds.Top) * scale; };

  TDimensionLayout layout;
  for (const TUnitRect& rect : drawing.Rects) {
    layout.Rects.push_back({x(rect.X1), y(rect.Y1), x(rect.X2), y(rect.Y2)});
  }

  const std::array<TSideFrame, 2> sides = {
      TSideFrame{true, y(bounds.Bottom), 1.0},  // Bottom
      TSideFrame{false, x(bounds.Left), -1.0},  // Left
  };
  // The index into `sides` of the side a dimension is written on, and a
  // point of it along that side.
  const auto sideOf = [](const TDimension& dimension) -> std::size_t {
    return dimension.Side == TSide::Bottom ? 0 : 1;
  };
  const auto along = [&](const TDimension& dimension, std::int64_t unit) {
    return sides[sideOf(dimension)].Horizontal ? x(unit) : y(unit);
  };
  // Per side: the first row the current group may use, and the group.
  std::array<int, 2> floor{}, group{}, highest{-1, -1};
  TPlacer placer(sides, measure, textSize);
  for (const TDimension& dimension : drawing.Dimensions) {
    placer.Plan(sideOf(dimension), dimension.Group, along(dimension, dimension.From),
                along(dimension, dimension.To));
  }
  for (const TDimension& dimension : drawing.Dimensions) {
    const std::size_t s = sideOf(dimension);
    if (dimension.Group != group[s]) {
      group[s] = dimension.Group;
      floor[s] = highest[s] + 1;
    }
    const int row = placer.Place(dimension.Text, floor[s]);
    highest[s] = std::max(highest[s], row);
  }
  placer.DrawExtensions();
  layout.Lines = std::move(placer.Lines);
  layout.Values = std::move(placer.Values);

  TExtent extent;
  for (const TPageRect& rect : layout.Rects) {
    extent.Take(rect.X1, rect.Y1);
    extent.Take(rect.X2, rect.Y2);
  }
  for (const TPageLine& line : layout.Lines) {
    extent.Take(line.A.X, line.A.Y);
    extent.Take(line.B.X, line.B.Y);
  }
  for (const TSheetText& value : layout.Values) {
    extent.Take(value.Box.X, value.Box.Y);
    extent.Take(value.Box.Right(), value.Box.Bottom());
  }
  layout.Extent = extent.Box();
  return layout;
}

void Translate(TDimensionLayout& layout, double dx, double dy) {
  for (TPageRect& rect : layout.Rects) {
    rect = {rect.X1 + dx, rect.Y1 + dy, rect.X2 + dx, rect.Y2 + dy};
  }
  for (TPageLine& line : layout.Lines) {
    line = {{line.A.X + dx, line.A.Y + dy}, {line.B.X + dx, line.B.Y + dy}};
  }
  for (TSheetText& value : layout.Values) {
    value.Box.X += dx;
    value.Box.Y += dy;
  }
  layout.Extent.X += dx;
  layout.Extent.Y += dy;
}

}  // namespace door
