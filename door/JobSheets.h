#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DrawingDetails.h"
#include "Job.h"
#include "JobCutList.h"
#include "JobStock.h"
#include "SheetGeometry.h"
#include "TextMeasure.h"
#include "TitleBlock.h"

namespace door {

// A job's sheets, numbered: first a sheet per door, each saying in its
// title block which door it is ("D3, 2 off, sheet 3 of 12"), then the
// job's cut list on sheets of its own. This lays the cut list's sheets out
// as texts in boxes, on the job's paper upright within the sheet's
// margins: a heading, the column heads Mark, Piece, Qty, Length, Width and
// Doors, then the list by stock (MakeJobStock): for each group a heading
// that names its stock ("Oak, 45 thick, 95 wide"), a line a piece, its
// doors wrapped at blanks into as many lines as they need, and a line of
// the group's totals (StockGroupTotal), a blank line after it. After the
// last group, the timber over the job when a volume is known, and the
// note on the pieces marked "*" when there are any. What does not fit
// goes on over the next sheet, a piece's doors too. Each sheet carries the
// job's title block at its bottom right (Job, Customer, Drawn by, Date,
// Unit, Allowances, Sheet, Sheet size, Notes: TitleBlock's layout), and
// the list stops above it. A sheet's texts are made when it is asked for,
// so a long job holds its lines and never all its pages.
struct TJobCutListLayout {
  struct TLine {
    enum class TKind { Heading, Piece, Doors, Total, Blank, JobTotal, Note };
    TKind Kind = TKind::Piece;
    std::size_t Piece = 0;  // a piece's line: into Stock.Rows; a heading's or total's: Groups
    std::string Text;       // the doors on a piece's line, or the line's words
  };

  TJobStock Stock;
  TDrawingDetails Details;  // the job's; the caller may date them before the sheets are made
  std::string Program;      // in the title block's small row
  TTextMeasure Measure;     // the title block's, on each sheet
  TLengthFormat Format{};   // the job's, for the sizes' texts
  TPaper Paper = TPaper::A4;
  double Width = 0, Height = 0;  // the paper upright, in points
  TBox Printable;
  TBox ListRoom;  // above the title block
  double TextSize = 0, LineHeight = 0;
  std::size_t LinesPerSheet = 1;  // at least one, on any paper
  std::vector<TLine> Lines;

  // At least one, for a list of no pieces.
  std::int64_t Sheets() const;
};

TJobCutListLayout LayoutJobCutList(const TJob& job, const TTextMeasure& measure,
                                   const std::string& program = {});

// What one page of the cut list shows: its texts, the heading, the column
// heads, the groups' headings and the job's total among them in bold, and
// the title block's rules.
struct TCutListPage {
  std::vector<TSheetText> Texts;
  std::vector<TPageLine> Rules;
};
// The cut list's page `index` (from 0), which is page `number` of the
// job's `count`.
TCutListPage CutListPage(const TJobCutListLayout& layout, std::int64_t index, std::int64_t number,
                         std::int64_t count);

// The title block's rows of a cut list's sheet.
std::vector<TTitleRow> CutListTitleRows(const TDrawingDetails& details, std::int32_t wastePercent,
                                        std::int64_t sheet, std::int64_t sheetCount);

// The door sheets and the cut list's together.
std::int64_t JobSheetCount(const TJob& job, const TJobCutListLayout& cutList);

// What a door's sheet says in its title block's Door row.
std::string JobSheetDoor(const TJobDoor& door, std::int64_t sheet, std::int64_t sheetCount);

}  // namespace door
