#include "DrawingDetails.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace door {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

struct TUnitRow {
  TUnit Unit;
  std::string_view Text;
  double Points;
};
constexpr std::array kUnits = {
    TUnitRow{TUnit::None, "", 0.0},
    TUnitRow{TUnit::Mm, "mm", kPointsPerMm},
    TUnitRow{TUnit::Cm, "cm", 10 * kPointsPerMm},
    TUnitRow{TUnit::M, "m", 1000 * kPointsPerMm},
    TUnitRow{TUnit::In, "in", 72.0},
};

struct TPaperRow {
  TPaper Paper;
  std::string_view Name;
  double WidthMm, HeightMm;
};
constexpr std::array kPapers = {
    TPaperRow{TPaper::A4, "A4", 210, 297},
    TPaperRow{TPaper::A3, "A3", 297, 420},
    TPaperRow{TPaper::Letter, "Letter", 215.9, 279.4},
};

// The rows follow the lists, one a value, so the lists may stand for them.
constexpr bool RowsFollowTheLists() {
  if (kUnits.size() != kAllUnits.size() || kPapers.size() != kAllPapers.size()) return false;
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    if (kUnits[i].Unit != kAllUnits[i]) return false;
  }
  for (std::size_t i = 0; i < kPapers.size(); ++i) {
    if (kPapers[i].Paper != kAllPapers[i]) return false;
  }
  return true;
}
static_assert(RowsFollowTheLists());

const TUnitRow& RowOf(TUnit unit) {
  for (const TUnitRow& row : kUnits) {
    if (row.Unit == unit) return row;
  }
  return kUnits.front();
}

const TPaperRow& RowOf(TPaper paper) {
  for (const TPaperRow& row : kPapers) {
    if (row.Paper == paper) return row;
  }
  return kPapers.front();
}

std::string Millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, mm == std::floor(mm) ? "%.0f" : "%.1f", mm);
  return text;
}

}  // namespace

std::string_view UnitText(TUnit unit) { return RowOf(unit).Text; }

std::optional<TUnit> UnitOfText(std::string_view text) {
  for (const TUnitRow& row : kUnits) {
    if (row.Text == text) return row.Unit;
  }
  return std::nullopt;
}

double PointsPerUnit(TUnit unit) { return RowOf(unit).Points; }

bool TakesFinerSteps(TUnit unit) { return unit == TUnit::In; }

TLengthFormat LengthFormatOf(const TDrawingDetails& details) {
  if (!TakesFinerSteps(details.Unit) || !IsStep(details.StepsPerUnit)) return {};
  return {details.StepsPerUnit};
}

double PointsPerStep(const TDrawingDetails& details) {
  return PointsPerUnit(details.Unit) / LengthFormatOf(details).StepsPerUnit;
}

std::string_view PaperName(TPaper paper) { return RowOf(paper).Name; }

std::optional<TPaper> PaperOfName(std::string_view name) {
  for (const TPaperRow& row : kPapers) {
    if (row.Name == name) return row.Paper;
  }
  return std::nullopt;
}

TPaperSize PaperPoints(TPaper paper) {
  const TPaperRow& row = RowOf(paper);
  return {row.WidthMm * kPointsPerMm, row.HeightMm * kPointsPerMm};
}

std::string PaperDescription(TPaper paper, bool landscape) {
  const TPaperRow& row = RowOf(paper);
  const double across = landscape ? row.HeightMm : row.WidthMm;
  const double down = landscape ? row.WidthMm : row.HeightMm;
  return std::string(row.Name) + ", " + Millimetres(across) + " x " + Millimetres(down) + " mm, " +
         (landscape ? "landscape" : "portrait");
}

}  // namespace door
