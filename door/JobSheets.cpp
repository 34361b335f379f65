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

TSheetText Cell(const TJobCutListLayout& layout, double y, double from, double to,
                const std::string& text, TAlign align, bool elide = false) {
  const TBox& room = layout.Printable;
  return {.Text = text,
          .Box = {room.X + from * room.W, y, (to - from) * room.W, layout.LineHeight},
          .Size = layout.TextSize,
          .Align = align,
          .Elide = elide};
}

void AddRow(std::vector<TSheetText>& into, const TJobCutListLayout& layout, double y,
            const TCells& cells, bool bold = false) {
  const TColumns& at = kColumns;
  const auto cell = [&](double from, double to, const std::string& text, TAlign align) {
    if (text.empty()) return;
    into.push_back(Cell(layout, y, from, to, text, align));
    into.back().Bold = bold;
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

std::int64_t TJobCutListLayout::Sheets() const {
  const auto lines = static_cast<std::int64_t>(Lines.size());
  const auto perSheet = static_cast<std::int64_t>(LinesPerSheet);
  return std::max<std::int64_t>(1, (lines + perSheet - 1) / perSheet);
}

TJobCutListLayout LayoutJobCutList(const TJob& job, const TTextMeasure& measure,
                                   const std::string& program) {
  using TKind = TJobCutListLayout::TLine::TKind;
  TJobCutListLayout layout;
  layout.Stock = MakeJobStock(job);
  layout.Details = job.Details;
  layout.Program = program;
  layout.Measure = measure;
  layout.Format = LengthFormatOf(job.Details);
  layout.Paper = job.Details.Paper;
  const TPaperSize paper = PaperPoints(layout.Paper);
  layout.Width = paper.Width;
  layout.Height = paper.Height;
  layout.Printable = {kSheetMargin, kSheetMargin, paper.Width - 2 * kSheetMargin,
                      paper.Height - 2 * kSheetMargin};
  const TBox& p = layout.Printable;
  layout.TextSize = kSheetTextSize;
  layout.LineHeight = measure.Height(kSheetTextSize);
  // The block is as tall on every sheet: its values are one line each
  // but the notes', the same on all.
  const TTitleBlock block =
      LayoutTitleBlock(CutListTitleRows(job.Details, layout.Stock.WastePercent, 0, 0), program,
                       {p.Right(), p.Bottom()}, measure, kSheetTextSize, kSheetSmallSize);
  layout.ListRoom = {p.X, p.Y, p.W, std::max(0.0, block.Box.Y - layout.LineHeight - p.Y)};
  // A line short of what fits, so the last never touches the block.
  const double room = layout.ListRoom.H / layout.LineHeight - kLinesAboveList;
  layout.LinesPerSheet = static_cast<std::size_t>(std::max(1.0, std::floor(room) - 1));

  const double doorsWidth = (1 - kColumns.Doors) * p.W;
  const TJobStock& stock = layout.Stock;
  long double volume = 0;
  bool empty = false;
  for (std::size_t g = 0; g < stock.Groups.size(); ++g) {
    const TStockGroup& group = stock.Groups[g];
    layout.Lines.push_back({TKind::Heading, g, StockGroupTitle(group, layout.Format)});
    for (std::size_t piece = group.First; piece < group.First + group.Count; ++piece) {
      empty = empty || stock.Rows[piece].Piece.AsDrawnEmpty;
      const std::vector<std::string> wrapped =
          WrapText(JoinedDoors(stock.Rows[piece].Doors), doorsWidth, measure, kSheetTextSize);
      const std::size_t lines = std::max<std::size_t>(1, wrapped.size());
      for (std::size_t i = 0; i < lines; ++i) {
        layout.Lines.push_back({i == 0 ? TKind::Piece : TKind::Doors, piece,
                                i < wrapped.size() ? wrapped[i] : std::string()});
      }
    }
    layout.Lines.push_back(
        {TKind::Total, g, StockGroupTotal(group, stock.WastePercent, job.Details)});
    layout.Lines.push_back({TKind::Blank, g, {}});
    volume += GroupVolume(group);
  }
  if (const auto text = volume > 0 ? VolumeText(volume, job.Details) : std::nullopt) {
    layout.Lines.push_back({TKind::JobTotal, 0, "Timber over the job: " + *text});
  }
  if (empty) layout.Lines.push_back({TKind::Note, 0, kEmptyPieceNote});
  return layout;
}

TCutListPage CutListPage(const TJobCutListLayout& layout, std::int64_t index, std::int64_t number,
                         std::int64_t count) {
  using TKind = TJobCutListLayout::TLine::TKind;
  TCutListPage page;
  const TBox& room = layout.Printable;
  const double h = layout.LineHeight;
  page.Texts.push_back(
      {.Text = "Cut list of the job: sheet " + std::to_string(number) + " of " +
               std::to_string(count),
       .Box = {room.X, room.Y, room.W, h},
       .Size = layout.TextSize,
       .Bold = true});
  const std::string_view unitText = UnitText(layout.Details.Unit);
  const std::string unit = unitText.empty() ? std::string() : " (" + std::string(unitText) + ")";
  AddRow(page.Texts, layout, room.Y + 1.5 * h,
         {"Mark", "Piece", "Qty", "Length" + unit, "Width" + unit, "Doors"}, true);

  const std::size_t first =
      static_cast<std::size_t>(std::max<std::int64_t>(0, index)) * layout.LinesPerSheet;
  const std::size_t last = std::min(first + layout.LinesPerSheet, layout.Lines.size());
  for (std::size_t i = first; i < last; ++i) {
    const TJobCutListLayout::TLine& line = layout.Lines[i];
    const double y = room.Y + (kLinesAboveList + static_cast<double>(i - first)) * h;
    // A heading or a total is any length a material makes it: cut short
    // to the line.
    switch (line.Kind) {
      case TKind::Heading:
      case TKind::JobTotal:
        page.Texts.push_back(Cell(layout, y, 0, 1, line.Text, TAlign::Left, true));
        page.Texts.back().Bold = true;
        break;
      case TKind::Total:
        page.Texts.push_back(Cell(layout, y, kColumns.Piece, 1, line.Text, TAlign::Left, true));
        break;
      case TKind::Note:
        page.Texts.push_back(Cell(layout, y, 0, 1, line.Text, TAlign::Left, true));
        break;
      case TKind::Blank:
        break;
      case TKind::Doors:
        AddRow(page.Texts, layout, y, {.Doors = line.Text});
        break;
      case TKind::Piece: {
        const TJobCutPiece& row = layout.Stock.Rows[line.Piece];
        const TCutPiece& piece = row.Piece;
        const auto length = [&](std::int64_t steps) { return LengthText(steps, layout.Format); };
        AddRow(page.Texts, layout, y,
               {row.Mark, MarkedPieceName(piece), std::to_string(piece.Quantity),
                length(piece.Length), length(piece.Width), line.Text});
        break;
      }
    }
  }
  TTitleBlock block = LayoutTitleBlock(
      CutListTitleRows(layout.Details, layout.Stock.WastePercent, number, count),
      layout.Program, {room.Right(), room.Bottom()}, layout.Measure, layout.TextSize,
      kSheetSmallSize);
  page.Texts.insert(page.Texts.end(), block.Texts.begin(), block.Texts.end());
  page.Rules = std::move(block.Rules);
  return page;
}

std::int64_t JobSheetCount(const TJob& job, const TJobCutListLayout& cutList) {
  return static_cast<std::int64_t>(job.Doors.size()) + cutList.Sheets();
}

std::string JobSheetDoor(const TJobDoor& door, std::int64_t sheet, std::int64_t sheetCount) {
  return door.Reference + ", " + std::to_string(door.Quantity) + " off, sheet " +
         std::to_string(sheet) + " of " + std::to_string(sheetCount);
}

}  // namespace door
