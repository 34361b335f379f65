#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CutListCsv.h"
#include "Job.h"
#include "JobCutList.h"

namespace door {

// The job's cut list as a workshop orders and cuts from it: grouped by
// stock. Members (stiles, rails, mullions) are cut from lengths, so a
// group is one material, thickness and section (the piece's width); then
// the panels, by material and thickness; then the glass; then the
// openings left open. Within a group the pieces come longest first. Each
// row has a part mark, the initials of its name and its number among the
// rows of those initials ("S1", "S2", "TR1", "UP1"), printed on the
// sheets and in the CSV.

enum class TStockKind { Member, Panel, Glass, Opening };

// By the names the cut list gives its pieces.
TStockKind StockKindOf(const TCutPiece& piece);

// A group's totals count the pieces that can be cut (CannotBeCut) only.
// Lengths are in the job's steps; a total past 2^63 - 1 stops there, far
// beyond any order.
struct TStockGroup {
  TStockKind Kind = TStockKind::Member;
  std::string Material{};
  std::int64_t Thickness = 0;  // 0 when not given
  std::int64_t Width = 0;      // a member's section; 0 for the others
  std::size_t First = 0;       // its rows in TJobStock::Rows
  std::size_t Count = 0;
  std::int64_t Pieces = 0;
  std::int64_t RunningLength = 0;  // members: every piece's length added up
  std::int64_t WithWaste = 0;      // the running length and the job's waste, rounded up
  long double Area = 0;            // the others: in square steps
  friend bool operator==(const TStockGroup&, const TStockGroup&) = default;
};

struct TJobStock {
  std::vector<TJobCutPiece> Rows;  // group by group, each row with its Mark
  std::vector<TStockGroup> Groups;
  std::int32_t WastePercent = 0;  // the job's, as used: 0 to 100
};

TJobStock MakeJobStock(const TJob& job);

// "Members, Oak, 45 thick, 95 wide", "Members, 35 wide"; "Panels, Oak, 18
// thick"; "Glass"; "Openings".
std::string StockGroupTitle(const TStockGroup& group, TLengthFormat format);

// The timber in a group of members with a thickness, from its running
// length with the waste, in cubic steps; 0 for any other group.
long double GroupVolume(const TStockGroup& group);
// In the unit's trade measure: m³ for mm, cm and m to three decimals
// ("0.042 m³"), board feet for inches to two ("12.50 board feet"); nothing
// without a unit. The number has a point whatever the locale.
struct TTradeQuantity {
  std::string Number;   // "0.042"
  std::string Measure;  // "m³", "board feet"
};
std::optional<TTradeQuantity> Volume(long double cubicSteps, const TDrawingDetails& details);
std::optional<std::string> VolumeText(long double cubicSteps, const TDrawingDetails& details);
// m² ("1.26 m²") or square feet ("13.50 sq ft"); nothing without a unit.
std::optional<std::string> AreaText(long double squareSteps, const TDrawingDetails& details);

// A group's totals as its sheet's last line says them: "12 pieces,
// running length 25200, with 10 % waste 27720, 0.134 m³"; "4 pieces,
// 1.26 m²".
std::string StockGroupTotal(const TStockGroup& group, std::int32_t wastePercent,
                            const TDrawingDetails& details);

// The job's cut list as CSV, in the stock order: the columns of a door's
// with the timber's and the note always, then the doors each row comes
// from (as on the sheet, "D1, D3") and its mark:
// "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note,Doors,Mark".
std::string JobCutListCsv(const TJobStock& stock, std::string_view unit, TLengthFormat format);

// The references of a row's doors as the sheet and the CSV give them.
std::string JoinedDoors(const std::vector<std::string>& references);

}  // namespace door
