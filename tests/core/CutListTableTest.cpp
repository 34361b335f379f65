// The cut list as the sheet shows it: its caption, its rows as they read
// (a marked name where a piece is empty as drawn), the rules around every
// cell, and the notes under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RowName.h"
#include "SampleDoors.h"
#include "Sheet.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

using doortest::FixedAdvanceMeasure;
using doortest::kInitialDoor;

const std::string kProgram = "Door Sketch 1.0.0";

// 100 - 3 x 35 leaves -5 for two openings: the mid rail and the openings
// are empty as drawn.
constexpr TDoorSpec kNegativeOpenings{
    .DoorH = 2100, .DoorW = 100, .Frames = 2, .MullionHOB = 500, .MullionW = 35};

TSheet SheetOf(const TDoorSpec& spec, TUnit unit, const TAllowances& allowances = {},
               const TConstruction& construction = {}) {
  TDrawingDetails details;
  details.Unit = unit;
  details.Allowances = allowances;
  details.Construction = construction;
  return LayoutSheet(spec, details, kProgram, FixedAdvanceMeasure());
}

// The table's top and bottom: its first and last rule across.
struct TTableSpan {
  double Top, Bottom;
};
TTableSpan SpanOf(const TCutListTable& table) {
  TTableSpan span{1e300, -1e300};
  for (const TPageLine& rule : table.Rules) {
    if (rule.A.Y != rule.B.Y) continue;
    span.Top = std::min(span.Top, rule.A.Y);
    span.Bottom = std::max(span.Bottom, rule.A.Y);
  }
  return span;
}

// The caption and the table as they read, a line for each row of texts
// side by side, cells joined by " | ".
std::vector<std::string> TableLines(const TCutListTable& table) {
  const double bottom = SpanOf(table).Bottom;
  std::vector<std::string> lines;
  double lineY = -1e300;
  for (const TSheetText& text : table.Texts) {
    if (text.Box.Y > bottom) break;
    if (text.Box.Y == lineY) {
      lines.back() += " | " + text.Text;
    } else {
      lines.push_back(text.Text);
      lineY = text.Box.Y;
    }
  }
  return lines;
}

// The notes under the table, their wrapped lines joined by blanks.
std::string NotesText(const TCutListTable& table) {
  const double bottom = SpanOf(table).Bottom;
  std::string notes;
  for (const TSheetText& text : table.Texts) {
    if (text.Box.Y > bottom) notes += (notes.empty() ? "" : " ") + text.Text;
  }
  return notes;
}

struct TTableCase {
  const char* Name;
  TDoorSpec Spec;
  TAllowances Allowances;
  std::vector<std::string> Lines;
  bool Footnote;  // the mark's meaning among the notes
};

class CutListOnTheSheet : public ::testing::TestWithParam<TTableCase> {};

TEST_P(CutListOnTheSheet, ReadsRowByRowWithTheMarkAndItsFootnote) {
  const TTableCase& row = GetParam();
  const TSheet sheet = SheetOf(row.Spec, TUnit::Mm, row.Allowances);
  EXPECT_EQ(TableLines(sheet.CutList), row.Lines);
  EXPECT_EQ(NotesText(sheet.CutList).find(kEmptyPieceNote) != std::string::npos, row.Footnote)
      << NotesText(sheet.CutList);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, CutListOnTheSheet,
    ::testing::Values(
        TTableCase{
            "initial_door_nothing_marked",
            kInitialDoor,
            {},
            {"Cut list, sizes in mm", "Piece | Qty | Length | Width", "Stile | 1 | 2100 | 35",
             "Stile | 1 | 2100 | 36", "Top rail | 1 | 947 | 35", "Bottom rail | 1 | 947 | 35",
             "Vertical mullion | 1 | 2030 | 35", "Horizontal mullion | 2 | 456 | 35",
             "Upper opening | 2 | 1530 | 456", "Lower opening | 2 | 465 | 456"},
            false},
        // Marked also where the allowance makes the size positive.
        TTableCase{
            "negative_openings_marked",
            kNegativeOpenings,
            {.Joint = 0, .Panel = 5},
            {"Cut list, sizes in mm", "Piece | Qty | Length | Width", "Stile | 1 | 2100 | 35",
             "Stile | 1 | 2100 | 34", "Top rail | 1 | 31 | 35", "Bottom rail | 1 | 31 | 35",
             "Vertical mullion | 1 | 2030 | 35", "Horizontal mullion * | 2 | -2 | 35",
             "Upper opening * | 2 | 1540 | 8", "Lower opening * | 2 | 475 | 8"},
            true}),
    doortest::TRowName{});

// A job's door made three times over: the list is per door, and says so,
// with the count for all three beside each quantity.
TEST(CutListOnTheSheet, DoorOfAJobIsListedPerDoorWithTheQuantityForAll) {
  TDrawingDetails details;
  details.Unit = TUnit::Mm;
  const TSheet sheet =
      LayoutSheet(kInitialDoor, details, "Door Sketch 1.0.0", doortest::FixedAdvanceMeasure(), 3);
  const std::vector<std::string> lines = TableLines(sheet.CutList);
  ASSERT_GE(lines.size(), 4U);
  EXPECT_EQ(lines[0], "Cut list per door, sizes in mm; in brackets, for all 3 off");
  EXPECT_EQ(lines[2], "Stile | 1 (3) | 2100 | 35");
  EXPECT_EQ(lines.back(), "Lower opening | 2 (6) | 465 | 456");
  EXPECT_TRUE(doortest::SheetFaults(sheet, doortest::FixedAdvanceMeasure()).empty());
}

struct TCaptionCase {
  const char* Name;
  TUnit Unit;
  std::string Caption;
};

class CutListCaption : public ::testing::TestWithParam<TCaptionCase> {};

TEST_P(CutListCaption, NamesTheUnitOfTheSizes) {
  const TSheet sheet = SheetOf(kInitialDoor, GetParam().Unit);
  const std::vector<std::string> lines = TableLines(sheet.CutList);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), GetParam().Caption);
}

INSTANTIATE_TEST_SUITE_P(Units, CutListCaption,
                         ::testing::Values(TCaptionCase{"no_unit", TUnit::None, "Cut list"},
                                           TCaptionCase{"mm", TUnit::Mm, "Cut list, sizes in mm"},
                                           TCaptionCase{"cm", TUnit::Cm, "Cut list, sizes in cm"},
                                           TCaptionCase{"in", TUnit::In, "Cut list, sizes in in"}),
                         doortest::TRowName{});

// Whether a rule runs down (or across) at most a text size outside a
// cell's edge at `edge`, over the whole of the cell's side from `from` to
// `to`; `outward` is -1 before the edge, +1 past it.
bool RuledBeside(const std::vector<TPageLine>& rules, bool down, double edge, double outward,
                 double from, double to) {
  for (const TPageLine& rule : rules) {
    const double at = down ? rule.A.X : rule.A.Y;
    if ((down ? rule.B.X : rule.B.Y) != at) continue;
    const double gap = (at - edge) * outward;
    if (gap < 0 || gap > kSheetTextSize) continue;
    const double a = down ? rule.A.Y : rule.A.X, b = down ? rule.B.Y : rule.B.X;
    if (std::min(a, b) <= from && std::max(a, b) >= to) return true;
  }
  return false;
}

struct TRulesCase {
  const char* Name;
  TConstruction Construction;
};

class CutListRules : public ::testing::TestWithParam<TRulesCase> {};

// Every cell, heads and sizes, has a rule on each of its four sides, the
// table's outer frame included.
TEST_P(CutListRules, BoxEveryCell) {
  const TSheet sheet = SheetOf(kInitialDoor, TUnit::Mm, {}, GetParam().Construction);
  const TCutListTable& table = sheet.CutList;
  const TTableSpan span = SpanOf(table);
  int cells = 0;
  for (const TSheetText& text : table.Texts) {
    const TBox& box = text.Box;
    if (box.Y < span.Top || box.Y > span.Bottom) continue;
    ++cells;
    EXPECT_TRUE(RuledBeside(table.Rules, true, box.X, -1, box.Y, box.Bottom()))
        << "no rule left of \"" << text.Text << "\" at y " << box.Y;
    EXPECT_TRUE(RuledBeside(table.Rules, true, box.Right(), 1, box.Y, box.Bottom()))
        << "no rule right of \"" << text.Text << "\" at y " << box.Y;
    EXPECT_TRUE(RuledBeside(table.Rules, false, box.Y, -1, box.X, box.Right()))
        << "no rule above \"" << text.Text << "\" at y " << box.Y;
    EXPECT_TRUE(RuledBeside(table.Rules, false, box.Bottom(), 1, box.X, box.Right()))
        << "no rule below \"" << text.Text << "\" at y " << box.Y;
  }
  EXPECT_GT(cells, 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, CutListRules,
                         ::testing::Values(TRulesCase{"four_columns", {}},
                                           TRulesCase{"six_columns_with_the_timber",
                                                      {.Frame = {"Oak", 45}}}),
                         doortest::TRowName{});

struct TAllowancesCase {
  const char* Name;
  TAllowances Allowances;
  TInfill Upper;
  std::string Note;  // empty: no allowance note at all
};

class AllowancesUnderTheCutList : public ::testing::TestWithParam<TAllowancesCase> {};

TEST_P(AllowancesUnderTheCutList, NotedWheneverOneApplies) {
  const TAllowancesCase& row = GetParam();
  TConstruction construction;
  construction.Upper = row.Upper;
  const TSheet sheet = SheetOf(kInitialDoor, TUnit::Mm, row.Allowances, construction);
  const std::string notes = NotesText(sheet.CutList);
  if (row.Note.empty()) {
    EXPECT_EQ(notes.find("allowance"), std::string::npos) << "an allowance noted in: " << notes;
  } else {
    EXPECT_NE(notes.find(row.Note), std::string::npos)
        << "missing \"" << row.Note << "\" from the notes: " << notes;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Allowances, AllowancesUnderTheCutList,
    ::testing::Values(
        TAllowancesCase{"none", {}, TInfill::Opening, ""},
        TAllowancesCase{
            "joint_only",
            {.Joint = 25},
            TInfill::Opening,
            "Joint allowance 25 at each joining end; panel allowance 0 on each side of an opening"},
        TAllowancesCase{
            "panel_only",
            {.Panel = 8},
            TInfill::Opening,
            "Joint allowance 0 at each joining end; panel allowance 8 on each side of an opening"},
        TAllowancesCase{"glass_only",
                        {.Glass = 3},
                        TInfill::Glass,
                        "Joint allowance 0 at each joining end; panel allowance 0 on each side of "
                        "an opening; glass allowance 3 on each side of the glass"},
        // The glass's allowance with no glass to apply to.
        TAllowancesCase{"glass_allowance_without_glass", {.Glass = 3}, TInfill::Opening, ""}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
