#include "JobSheets.h"

#include <algorithm>
#include <cmath>

#include "CutListTable.h"
#include "Sheet.h"

namespace door {
namespace {

// The columns' edges, as parts of the printable width: Piece, Qty, Length
// and Width, the timber's Thick and Material when the list has them, then
// a gap before the doors, which have the rest.
struct TColumns {
  double Quantity, Length, Width, WidthRight, Thick, Material, MaterialRight, Doors;
};
constexpr TColumns kColumns{0.30, 0.38, 0.48, 0.58, 0.58, 0.58, 0.58, 0.62};
constexpr TColumns kTimberColumns{0.22, 0.29, 0.38, 0.47, 0.56, 0.58, 0.74, 0.77};

const TColumns& ColumnsOf(const TJobCutListSheets& sheets) {
  return sheets.Timber ? kTimberColumns : kColumns;
}

// A line's cells; the empty ones are left out.
struct TCells {
  std::string Piece{}, Quantity{}, Length{}, Width{}, Thick{}, Material{}, Doors{};
};

void AddRow(std::vector<TSheetText>& into, const TJobCutListSheets& sheets, double y,
            const TCells& cells) {
  const TBox& room = sheets.Printable;
  const TColumns& at = ColumnsOf(sheets);
  const auto cell = [&](double from, double to, const std::string& text, TAlign align,
                        bool elide = false) {
    if (text.empty()) return;
    into.push_back({text,
                    {room.X + from * room.W, y, (to - from) * room.W, sheets.LineHeight},
                    sheets.TextSize,
                    align,
                    false,
                    elide});
  };
  cell(0, at.Quantity, cells.Piece, TAlign::Left);
  cell(at.Quantity, at.Length, cells.Quantity, TAlign::Right);
  cell(at.Length, at.Width, cells.Length, TAlign::Right);
  cell(at.Width, at.WidthRight, cells.Width, TAlign::Right);
  cell(at.WidthRight, at.Thick, cells.Thick, TAlign::Right);
  // A material is any text: one too long for its column is cut short.
  cell(at.Material, at.MaterialRight, cells.Material, TAlign::Left, true);
  cell(at.Doors, 1, cells.Doors, TAlign::Left);
}

std::string Joined(const std::vector<std::string>& references) {
  std::string doors;
  for (const std::string& reference : references) {
    if (!doors.empty()) doors += ", ";
    doors += reference;
  }
  return doors;
}

// The first line of a sheet's list lies three lines below the top of the
// room: the heading, half a line, the column heads, half a line.
constexpr double kLinesAboveList = 3;

}  // namespace

std::int64_t TJobCutListSheets::Sheets() const {
  const auto lines = static_cast<std::int64_t>(Lines.size());
  const auto perSheet = static_cast<std::int64_t>(LinesPerSheet);
  return std::max<std::int64_t>(1, (lines + perSheet - 1) / perSheet);
}

TJobCutListSheets LayoutJobCutList(const TJob& job, const TTextMeasure& measure) {
  TJobCutListSheets sheets;
  sheets.List = MakeJobCutList(job, job.Details.Allowances);
  sheets.Timber = std::any_of(sheets.List.begin(), sheets.List.end(),
                              [](const TJobCutPiece& row) { return HasTimber(row.Piece); });
  sheets.Unit = job.Details.Unit;
  sheets.Format = LengthFormatOf(job.Details);
  sheets.Paper = job.Details.Paper;
  const TPaperSize paper = PaperPoints(sheets.Paper);
  sheets.Width = paper.Width;
  sheets.Height = paper.Height;
  sheets.Printable = {kSheetMargin, kSheetMargin, paper.Width - 2 * kSheetMargin,
                      paper.Height - 2 * kSheetMargin};
  sheets.TextSize = kSheetTextSize;
  sheets.LineHeight = measure.Height(kSheetTextSize);
  // A line short of what fits, so the last never touches the margin.
  const double room = sheets.Printable.H / sheets.LineHeight - kLinesAboveList;
  sheets.LinesPerSheet = static_cast<std::size_t>(std::max(1.0, std::floor(room) - 1));

  const double doorsWidth = (1 - ColumnsOf(sheets).Doors) * sheets.Printable.W;
  for (std::size_t piece = 0; piece < sheets.List.size(); ++piece) {
    const std::vector<std::string> wrapped =
        WrapText(Joined(sheets.List[piece].Doors), doorsWidth, measure, kSheetTextSize);
    const std::size_t lines = std::max<std::size_t>(1, wrapped.size());
    for (std::size_t i = 0; i < lines; ++i) {
      sheets.Lines.push_back({piece, i == 0, i < wrapped.size() ? wrapped[i] : std::string()});
    }
  }
  return sheets;
}

TJobCutListSheet JobCutListSheet(const TJobCutListSheets& sheets, std::int64_t index,
                                 std::int64_t sheet, std::int64_t sheetCount) {
  TJobCutListSheet page;
  const TBox& room = sheets.Printable;
  const double h = sheets.LineHeight;
  page.Bold.push_back(
      {"Cut list of the job: sheet " + std::to_string(sheet) + " of " + std::to_string(sheetCount),
       {room.X, room.Y, room.W, h},
       sheets.TextSize,
       TAlign::Left});
  const std::string_view unitText = UnitText(sheets.Unit);
  const std::string unit = unitText.empty() ? std::string() : " (" + std::string(unitText) + ")";
  AddRow(page.Bold, sheets, room.Y + 1.5 * h,
         {"Piece", "Qty", "Length" + unit, "Width" + unit, sheets.Timber ? "Thick" + unit : "",
          sheets.Timber ? "Material" : "", "Doors"});

  const std::size_t first =
      static_cast<std::size_t>(std::max<std::int64_t>(0, index)) * sheets.LinesPerSheet;
  const std::size_t last = std::min(first + sheets.LinesPerSheet, sheets.Lines.size());
  for (std::size_t i = first; i < last; ++i) {
    const TJobCutListSheets::TLine& line = sheets.Lines[i];
    const double y = room.Y + (kLinesAboveList + static_cast<double>(i - first)) * h;
    if (!line.First) {
      AddRow(page.Texts, sheets, y, {.Doors = line.Doors});
      continue;
    }
    const TCutPiece& piece = sheets.List[line.Piece].Piece;
    const auto length = [&](std::int64_t steps) { return LengthText(steps, sheets.Format); };
    AddRow(page.Texts, sheets, y,
           {MarkedPieceName(piece), std::to_string(piece.Quantity), length(piece.Length),
            length(piece.Width), piece.Thickness != 0 ? length(piece.Thickness) : "",
            piece.Material, line.Doors});
  }
  return page;
}

std::int64_t JobSheetCount(const TJob& job, const TJobCutListSheets& cutList) {
  return static_cast<std::int64_t>(job.Doors.size()) + cutList.Sheets();
}

std::string JobSheetDoor(const TJobDoor& door, std::int64_t sheet, std::int64_t sheetCount) {
  return door.Reference + ", " + std::to_string(door.Quantity) + " off, sheet " +
         std::to_string(sheet) + " of " + std::to_string(sheetCount);
}

}  // namespace door
