#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CutList.h"
#include "CutListTable.h"
#include "DimensionLayout.h"
#include "DoorSpec.h"
#include "DrawingDetails.h"
#include "TextMeasure.h"
#include "TitleBlock.h"

namespace door {

// The sheet the workshop cuts from, laid out for a painter: the door with
// its dimensions, the cut list with its notes at the bottom left, the
// title block at the bottom right, all inside margins of 15 mm. With a
// unit the door is drawn at the largest standard scale at which all of it
// fits; with none it fills the room it has and is not to scale. The paper
// is turned whichever way draws the door larger (upright on a tie). No
// text overlaps another, a line, the title block or the margins, however
// small or large the door: what does not fit moves out or the scale goes
// down.
struct TSheet {
  TPaper Paper = TPaper::A4;
  TLengthFormat Format{};        // of every length the sheet writes, and of its CSV
  double Width = 0, Height = 0;  // the paper as turned, in points
  bool Landscape = false;
  TBox Printable;                     // inside the margins
  TBox DrawingArea;                   // the room the door and its dimensions have
  double Scale = 0;                   // points per unit of the door
  std::int64_t ScaleDenominator = 0;  // 1:n; 0 when not to scale
  TDimensionLayout Drawing;
  std::vector<TCutPiece> Pieces;
  TCutListTable CutList;
  TTitleBlock TitleBlock;
};

// The sizes of the sheet's type, in points.
inline constexpr double kSheetTextSize = 8;
inline constexpr double kSheetSmallSize = 6;
inline constexpr double kSheetMargin = 15 * 72 / 25.4;

// `spec` must have passed the checks; `details` carries the date to show
// (empty is shown empty) and the door's construction; `program` is the name and version for the
// title block's last row.
// A door made `doorsOff` times over (a job's door) has its cut list
// captioned "per door", each quantity followed by the quantity for all of
// them in brackets.
TSheet LayoutSheet(const TDoorSpec& spec, const TDrawingDetails& details,
                   const std::string& program, const TTextMeasure& measure,
                   std::int32_t doorsOff = 1);

// The same on the paper turned one given way.
TSheet LayoutSheetTurned(const TDoorSpec& spec, const TDrawingDetails& details,
                         const std::string& program, const TTextMeasure& measure, bool landscape,
                         std::int32_t doorsOff = 1);

// The notes under the cut list: the convention (what runs through), where
// the division's remainder went, the allowances when there are any, the
// horns, the timber when named, and what the mark means when a piece
// carries it. `construction` is the one the pieces were listed for; the
// lengths are written in `format`.
std::vector<std::string> SheetNotes(const TDoorSpec& spec, const TAllowances& allowances,
                                    const std::vector<TCutPiece>& pieces,
                                    const TConstruction& construction = {},
                                    TLengthFormat format = {});

}  // namespace door
