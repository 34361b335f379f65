#include "JobStock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

namespace door {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// For counts and lengths that are never negative: a total stops at kMost
// rather than wrap.
std::int64_t SaturatedSum(std::int64_t a, std::int64_t b) { return a > kMost - b ? kMost : a + b; }
std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b) {
  return a != 0 && b > kMost / a ? kMost : a * b;
}

// `length` with `percent` more, rounded up, without a product that could
// overflow: percent is at most 100, so length / 100 * percent <= length.
std::int64_t WithPercent(std::int64_t length, std::int32_t percent) {
  const std::int64_t more = length / 100 * percent + (length % 100 * percent + 99) / 100;
  return SaturatedSum(length, more);
}

// What a group is told apart by, in the order the groups come.
using TGroupKey = std::tuple<TStockKind, std::string, std::int64_t, std::int64_t>;

TGroupKey KeyOf(const TCutPiece& piece) {
  const TStockKind kind = StockKindOf(piece);
  return {kind, piece.Material, piece.Thickness, kind == TStockKind::Member ? piece.Width : 0};
}

std::string Initials(const std::string& name) {
  std::string initials;
  bool wordStart = true;
  for (const char c : name) {
    if (c == ' ') {
      wordStart = true;
    } else if (wordStart) {
      initials += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      wordStart = false;
    }
  }
  return initials;
}

// A measure of the job's unit in the trade's, per unit squared (`power`
// 2) or cubed (3), and the decimals it is written to: metres for the
// metric units; for inches square feet and board feet (12 x 12 x 1
// inches), both a 144th.
struct TTradeMeasure {
  long double PerUnit;
  int Decimals;
  const char* Name;
};

std::optional<TTradeMeasure> MeasureOf(TUnit unit, int power) {
  const bool cubed = power == 3;
  const char* metres = cubed ? "m\xC2\xB3" : "m\xC2\xB2";
  const int decimals = cubed ? 3 : 2;
  const auto metric = [&](long double metre) {
    long double per = 1;
    for (int i = 0; i < power; ++i) per *= metre;
    return TTradeMeasure{per, decimals, metres};
  };
  switch (unit) {
    case TUnit::Mm:
      return metric(1e-3L);
    case TUnit::Cm:
      return metric(1e-2L);
    case TUnit::M:
      return metric(1);
    case TUnit::In:
      return TTradeMeasure{1.0L / 144, 2, cubed ? "board feet" : "sq ft"};
    case TUnit::None:
      break;
  }
  return std::nullopt;
}

// Fixed decimals, with a point whatever the locale.
std::string Decimal(long double value, int decimals) {
  std::array<char, 128> text{};
  const auto [end, failed] =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value),
                    std::chars_format::fixed, decimals);
  if (failed != std::errc()) return "too large to write";
  return std::string(text.data(), end);
}

std::optional<TTradeQuantity> InMeasure(long double steps, int power,
                                        const std::optional<TTradeMeasure>& measure,
                                        const TDrawingDetails& details) {
  if (!measure) return std::nullopt;
  long double units = steps;
  const long double perUnit = LengthFormatOf(details).StepsPerUnit;
  for (int i = 0; i < power; ++i) units /= perUnit;
  return TTradeQuantity{Decimal(units * measure->PerUnit, measure->Decimals), measure->Name};
}

std::optional<std::string> Text(const std::optional<TTradeQuantity>& quantity) {
  if (!quantity) return std::nullopt;
  return quantity->Number + " " + quantity->Measure;
}

}  // namespace

TStockKind StockKindOf(const TCutPiece& piece) {
  constexpr std::array<std::pair<TInfill, TStockKind>, 3> kInfills = {
      {{TInfill::Opening, TStockKind::Opening},
       {TInfill::Panel, TStockKind::Panel},
       {TInfill::Glass, TStockKind::Glass}}};
  for (const auto& [infill, kind] : kInfills) {
    if (piece.Name == OpeningName(true, infill) || piece.Name == OpeningName(false, infill)) {
      return kind;
    }
  }
  return TStockKind::Member;
}

TJobStock MakeJobStock(const TJob& job) {
  TJobStock stock;
  stock.WastePercent = std::clamp(job.WastePercent, 0, 100);
  std::vector<TJobCutPiece> list = MakeJobCutList(job, job.Details.Allowances);
  std::vector<TGroupKey> keys;
  keys.reserve(list.size());
  for (const TJobCutPiece& row : list) keys.push_back(KeyOf(row.Piece));
  std::vector<std::size_t> order(list.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Longest first, then the widest (a panel's), then as they first came.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const TCutPiece& pa = list[a].Piece;
    const TCutPiece& pb = list[b].Piece;
    return std::tie(keys[a], pb.Length, pb.Width) < std::tie(keys[b], pa.Length, pa.Width);
  });

  std::map<std::string, std::int64_t> marks;
  for (std::size_t i = 0; i < order.size(); ++i) {
    TJobCutPiece& row = list[order[i]];
    const std::string initials = Initials(row.Piece.Name);
    row.Mark = initials + std::to_string(++marks[initials]);
    if (i == 0 || keys[order[i]] != keys[order[i - 1]]) {
      const auto& [kind, material, thickness, width] = keys[order[i]];
      stock.Groups.push_back(
          {.Kind = kind, .Material = material, .Thickness = thickness, .Width = width, .First = i});
    }
    TStockGroup& group = stock.Groups.back();
    ++group.Count;
    if (CannotBeCut(row.Piece)) continue;
    group.Pieces = SaturatedSum(group.Pieces, row.Piece.Quantity);
    if (group.Kind == TStockKind::Member) {
      group.RunningLength =
          SaturatedSum(group.RunningLength, SaturatedProduct(row.Piece.Quantity, row.Piece.Length));
    } else {
      group.Area += static_cast<long double>(row.Piece.Quantity) *
                    static_cast<long double>(row.Piece.Length) *
                    static_cast<long double>(row.Piece.Width);
    }
  }
  for (TStockGroup& group : stock.Groups) {
    group.WithWaste = WithPercent(group.RunningLength, stock.WastePercent);
  }
  stock.Rows.reserve(list.size());
  for (const std::size_t i : order) stock.Rows.push_back(std::move(list[i]));
  return stock;
}

std::string StockGroupTitle(const TStockGroup& group, TLengthFormat format) {
  std::string title;
  const auto add = [&](const std::string& part) { title += (title.empty() ? "" : ", ") + part; };
  switch (group.Kind) {
    case TStockKind::Member:
      add("Members");
      break;
    case TStockKind::Panel:
      add("Panels");
      break;
    case TStockKind::Glass:
      add("Glass");
      break;
    case TStockKind::Opening:
      add("Openings");
      break;
  }
  if (!group.Material.empty()) add(group.Material);
  if (group.Thickness != 0) add(LengthText(group.Thickness, format) + " thick");
  if (group.Kind == TStockKind::Member) add(LengthText(group.Width, format) + " wide");
  return title;
}

long double GroupVolume(const TStockGroup& group) {
  if (group.Kind != TStockKind::Member || group.Thickness <= 0 || group.Width <= 0) return 0;
  return static_cast<long double>(group.WithWaste) * static_cast<long double>(group.Width) *
         static_cast<long double>(group.Thickness);
}

std::optional<TTradeQuantity> Volume(long double cubicSteps, const TDrawingDetails& details) {
  return InMeasure(cubicSteps, 3, MeasureOf(details.Unit, 3), details);
}

std::optional<std::string> VolumeText(long double cubicSteps, const TDrawingDetails& details) {
  return Text(Volume(cubicSteps, details));
}

std::optional<std::string> AreaText(long double squareSteps, const TDrawingDetails& details) {
  return Text(InMeasure(squareSteps, 2, MeasureOf(details.Unit, 2), details));
}

std::string StockGroupTotal(const TStockGroup& group, std::int32_t wastePercent,
                            const TDrawingDetails& details) {
  const TLengthFormat format = LengthFormatOf(details);
  std::string total = std::to_string(group.Pieces) + (group.Pieces == 1 ? " piece" : " pieces");
  if (group.Kind != TStockKind::Member) {
    if (const auto area = AreaText(group.Area, details)) total += ", " + *area;
    return total;
  }
  total += ", running length " + LengthText(group.RunningLength, format);
  if (wastePercent > 0) {
    total += ", with " + std::to_string(wastePercent) + " % waste " +
             LengthText(group.WithWaste, format);
  }
  if (const long double volume = GroupVolume(group); volume > 0) {
    if (const auto text = VolumeText(volume, details)) total += ", " + *text;
  }
  return total;
}

std::string JoinedDoors(const std::vector<std::string>& references) {
  std::string doors;
  for (const std::string& reference : references) {
    if (!doors.empty()) doors += ", ";
    doors += reference;
  }
  return doors;
}

std::string JobCutListCsv(const TJobStock& stock, std::string_view unit, TLengthFormat format) {
  std::string csv = "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note,Doors,Mark\r\n";
  const std::string unitField = CsvField(unit);
  for (const TJobCutPiece& row : stock.Rows) {
    const TCutPiece& piece = row.Piece;
    csv += CsvField(piece.Name) + ',' + std::to_string(piece.Quantity) + ',' +
           LengthCsvText(piece.Length, format) + ',' + LengthCsvText(piece.Width, format) + ',' +
           unitField + ',' +
           (piece.Thickness != 0 ? LengthCsvText(piece.Thickness, format) : std::string()) + ',' +
           CsvField(piece.Material) + ',' + std::string(CutNote(piece)) + ',' +
           CsvField(JoinedDoors(row.Doors)) + ',' + CsvField(row.Mark) + "\r\n";
  }
  return csv;
}

}  // namespace door
