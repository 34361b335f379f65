#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DrawingDetails.h"
#include "Job.h"
#include "JobCutList.h"
#include "SheetGeometry.h"
#include "TextMeasure.h"

namespace door {

// A job's sheets, numbered: first a sheet per door, each saying in its
// title block which door it is ("D3, 2 off, sheet 3 of 12"), then the
// job's cut list on sheets of its own. This lays the cut list's sheets out
// as texts in boxes, on the job's paper upright within the sheet's
// margins: a heading, the column heads Piece, Qty, Length, Width (with
// Thick and Material after them when a piece names a timber) and Doors,
// then a line a piece, its doors wrapped at blanks into as many
// lines as they need; what does not fit goes on over the next sheet, a
// piece's doors too. A sheet's texts are made when it is asked for, so a
// long job holds its lines and never all its pages.
struct TJobCutListSheets {
  // A line of the list: the piece's cells on its first, only its doors on
  // those it goes on over.
  struct TLine {
    std::size_t Piece = 0;  // into List
    bool First = true;
    std::string Doors;
  };

  std::vector<TJobCutPiece> List;
  bool Timber = false;  // a piece names one, so the list has its columns
  TUnit Unit = TUnit::None;
  TLengthFormat Format{};  // the job's, for the sizes' texts
  TPaper Paper = TPaper::A4;
  double Width = 0, Height = 0;  // the paper upright, in points
  TBox Printable;
  double TextSize = 0, LineHeight = 0;
  std::size_t LinesPerSheet = 1;  // at least one, on any paper
  std::vector<TLine> Lines;

  // At least one, for a list of no pieces.
  std::int64_t Sheets() const;
};

TJobCutListSheets LayoutJobCutList(const TJob& job, const TTextMeasure& measure);

// The texts of the cut list's sheet `index` (from 0), which is sheet
// `sheet` of the job's `sheets`. The heading and the column heads are
// set in bold.
struct TJobCutListSheet {
  std::vector<TSheetText> Bold;
  std::vector<TSheetText> Texts;
};
TJobCutListSheet JobCutListSheet(const TJobCutListSheets& sheets, std::int64_t index,
                                 std::int64_t sheet, std::int64_t sheetCount);

// The door sheets and the cut list's together.
std::int64_t JobSheetCount(const TJob& job, const TJobCutListSheets& cutList);

// What a door's sheet says in its title block's Door row.
std::string JobSheetDoor(const TJobDoor& door, std::int64_t sheet, std::int64_t sheetCount);

}  // namespace door
