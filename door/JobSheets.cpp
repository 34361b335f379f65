#include "JobSheets.h"

#include <algorithm>
#include <cmath>

#include "CutListTable.h"
#include "Sheet.h"

namespace door {
namespace {

// The columns' edges, as parts of the printable width: Mark, Piece, Qty,
// Length and Width, then a gap before the doors, which have the rest.
struct TColumns {
  double Piece, Quantity, Length, Width, WidthRight, Doors;
};
constexpr TColumns kColumns{0.08, 0.30, 0.38, 0.48, 0.58, 0.62};

// A line's cells; the empty ones are left out.
struct TCells {
  std::string Mark{}, Piece{}, Quantity{}, Length{}, Width{}, Doors{};
};

TSheetText Cell(const TJobCutListSheets& sheets, double y, double from, double to,
                const std::string& text, TAlign align, bool elide = false) {
  const TBox& room = sheets.Printable;
  return {text,
          {room.X + from * room.W, y, (to - from) * room.W, sheets.LineHeight},
          sheets.TextSize,
          align,
          false,
          elide};
}

void AddRow(std::vector<TSheetText>& into, const TJobCutListSheets& sheets, double y,
            const TCells& cells) {
  const TColumns& at = kColumns;
  const auto cell = [&](double from, double to, const std::string& text, TAlign align) {
    if (!text.empty()) into.push_back(Cell(sheets, y, from, to, text, align));
  };
  cell(0, at.Piece, cells.Mark, TAlign::Left);
  cell(at.Piece, at.Quantity, cells.Piece, TAlign::Left);
  cell(at.Quantity, at.Length, cells.Quantity, TAlign::Right);
  cell(at.Length, at.Width, cells.Length, TAlign::Right);
  cell(at.Width, at.WidthRight, cells.Width, TAlign::Right);
  cell(at.Doors, 1, cells.Doors, TAlign::Left);
}

// The first line of a sheet's list lies three lines below the top of the
// room: the heading, half a line, the column heads, half a line.
constexpr double kLinesAboveList = 3;

// "Joint 25, panel 8, glass 0; waste 10 %".
std::string AllowancesText(const TDrawingDetails& details, std::int32_t wastePercent) {
  const TLengthFormat format = LengthFormatOf(details);
  const TAllowances& a = details.Allowances;
  return "Joint " + LengthText(a.Joint, format) + ", panel " + LengthText(a.Panel, format) +
         ", glass " + LengthText(a.Glass, format) + "; waste " + std::to_string(wastePercent) +
         " %";
}

}  // namespace

std::vector<TTitleRow> CutListTitleRows(const TDrawingDetails& details, std::int32_t wastePercent,
                                        std::int64_t sheet, std::int64_t sheetCount) {
  // The door's rows, less what a list has none of: its door and scale.
  std::vector<TTitleRow> rows = TitleRows(details, "", false);
  rows[2] = {"Sheet",
             "Cut list, sheet " + std::to_string(sheet) + " of " + std::to_string(sheetCount)};
  rows[6] = {"Allowances", AllowancesText(details, wastePercent)};
  return rows;
}

std::int64_t TJobCutListSheets::Sheets() const {
  const auto lines = static_cast<std::int64_t>(Lines.size());
  const auto perSheet = static_cast<std::int64_t>(LinesPerSheet);
  return std::max<std::int64_t>(1, (lines + perSheet - 1) / perSheet);
}

TJobCutListSheets LayoutJobCutList(const TJob& job, const TTextMeasure& measure,
                                   const std::string& program) {
  using TKind = TJobCutListSheets::TLine::TKind;
  TJobCutListSheets sheets;
  sheets.Stock = MakeJobStock(job);
  sheets.Details = job.Details;
  sheets.Program = program;
  sheets.Measure = measure;
  sheets.Format = LengthFormatOf(job.Details);
  sheets.Paper = job.Details.Paper;
  const TPaperSize paper = PaperPoints(sheets.Paper);
  sheets.Width = paper.Width;
  sheets.Height = paper.Height;
  sheets.Printable = {kSheetMargin, kSheetMargin, paper.Width - 2 * kSheetMargin,
                      paper.Height - 2 * kSheetMargin};
  const TBox& p = sheets.Printable;
  sheets.TextSize = kSheetTextSize;
  sheets.LineHeight = measure.Height(kSheetTextSize);
  // The block is as tall on every sheet: its values are one line each
  // but the notes', the same on all.
  const TTitleBlock block =
      LayoutTitleBlock(CutListTitleRows(job.Details, sheets.Stock.WastePercent, 0, 0), program,
                       {p.Right(), p.Bottom()}, measure, kSheetTextSize, kSheetSmallSize);
  sheets.ListRoom = {p.X, p.Y, p.W, std::max(0.0, block.Box.Y - sheets.LineHeight - p.Y)};
  // A line short of what fits, so the last never touches the block.
  const double room = sheets.ListRoom.H / sheets.LineHeight - kLinesAboveList;
  sheets.LinesPerSheet = static_cast<std::size_t>(std::max(1.0, std::floor(room) - 1));

  const double doorsWidth = (1 - kColumns.Doors) * p.W;
  const TJobStock& stock = sheets.Stock;
  long double volume = 0;
  bool empty = false;
  for (std::size_t g = 0; g < stock.Groups.size(); ++g) {
    const TStockGroup& group = stock.Groups[g];
    sheets.Lines.push_back({TKind::Heading, g, StockGroupTitle(group, sheets.Format)});
    for (std::size_t piece = group.First; piece < group.First + group.Count; ++piece) {
      empty = empty || stock.Rows[piece].Piece.AsDrawnEmpty;
      const std::vector<std::string> wrapped =
          WrapText(JoinedDoors(stock.Rows[piece].Doors), doorsWidth, measure, kSheetTextSize);
      const std::size_t lines = std::max<std::size_t>(1, wrapped.size());
      for (std::size_t i = 0; i < lines; ++i) {
        sheets.Lines.push_back({i == 0 ? TKind::Piece : TKind::Doors, piece,
                                i < wrapped.size() ? wrapped[i] : std::string()});
      }
    }
    sheets.Lines.push_back(
        {TKind::Total, g, StockGroupTotal(group, stock.WastePercent, job.Details)});
    sheets.Lines.push_back({TKind::Blank, g, {}});
    volume += GroupVolume(group);
  }
  if (const auto text = volume > 0 ? VolumeText(volume, job.Details) : std::nullopt) {
    sheets.Lines.push_back({TKind::JobTotal, 0, "Timber over the job: " + *text});
  }
  if (empty) sheets.Lines.push_back({TKind::Note, 0, kEmptyPieceNote});
  return sheets;
}

TJobCutListSheet JobCutListSheet(const TJobCutListSheets& sheets, std::int64_t index,
                                 std::int64_t sheet, std::int64_t sheetCount) {
  using TKind = TJobCutListSheets::TLine::TKind;
  TJobCutListSheet page;
  const TBox& room = sheets.Printable;
  const double h = sheets.LineHeight;
  page.Bold.push_back(
      {"Cut list of the job: sheet " + std::to_string(sheet) + " of " + std::to_string(sheetCount),
       {room.X, room.Y, room.W, h},
       sheets.TextSize,
       TAlign::Left});
  const std::string_view unitText = UnitText(sheets.Details.Unit);
  const std::string unit = unitText.empty() ? std::string() : " (" + std::string(unitText) + ")";
  AddRow(page.Bold, sheets, room.Y + 1.5 * h,
         {"Mark", "Piece", "Qty", "Length" + unit, "Width" + unit, "Doors"});

  const std::size_t first =
      static_cast<std::size_t>(std::max<std::int64_t>(0, index)) * sheets.LinesPerSheet;
  const std::size_t last = std::min(first + sheets.LinesPerSheet, sheets.Lines.size());
  for (std::size_t i = first; i < last; ++i) {
    const TJobCutListSheets::TLine& line = sheets.Lines[i];
    const double y = room.Y + (kLinesAboveList + static_cast<double>(i - first)) * h;
    // A heading or a total is any length a material makes it: cut short
    // to the line.
    switch (line.Kind) {
      case TKind::Heading:
      case TKind::JobTotal:
        page.Bold.push_back(Cell(sheets, y, 0, 1, line.Text, TAlign::Left, true));
        break;
      case TKind::Total:
        page.Texts.push_back(Cell(sheets, y, kColumns.Piece, 1, line.Text, TAlign::Left, true));
        break;
      case TKind::Note:
        page.Texts.push_back(Cell(sheets, y, 0, 1, line.Text, TAlign::Left, true));
        break;
      case TKind::Blank:
        break;
      case TKind::Doors:
        AddRow(page.Texts, sheets, y, {.Doors = line.Text});
        break;
      case TKind::Piece: {
        const TJobCutPiece& row = sheets.Stock.Rows[line.Piece];
        const TCutPiece& piece = row.Piece;
        const auto length = [&](std::int64_t steps) { return LengthText(steps, sheets.Format); };
        AddRow(page.Texts, sheets, y,
               {row.Mark, MarkedPieceName(piece), std::to_string(piece.Quantity),
                length(piece.Length), length(piece.Width), line.Text});
        break;
      }
    }
  }
  TTitleBlock block = LayoutTitleBlock(
      CutListTitleRows(sheets.Details, sheets.Stock.WastePercent, sheet, sheetCount),
      sheets.Program, {room.Right(), room.Bottom()}, sheets.Measure, sheets.TextSize,
      kSheetSmallSize);
  page.Texts.insert(page.Texts.end(), block.Texts.begin(), block.Texts.end());
  page.Rules = std::move(block.Rules);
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
