#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Construction.h"
#include "CutList.h"
#include "CutListCsv.h"
#include "CutPiecePrint.h"
#include "RandomConstruction.h"
#include "RowName.h"
#include "SampleDoors.h"
#include "Sheet.h"
#include "SheetOverlaps.h"
#include "ShopDrawing.h"

namespace door {
namespace {

using enum TSide;

// A real door: 2040 high, 826 wide, two sections, the mid rail's
// underside 950 above the base, the mullion 95.
constexpr TDoorSpec kDoor{
    .DoorH = 2040, .DoorW = 826, .Frames = 2, .MullionHOB = 950, .MullionW = 95};
const TTimber kOak45{"Oak", 45};
const TTimber kOak18{"Oak", 18};
constexpr TAllowances kTenons30Panels10{.Joint = 30, .Panel = 10};

// Stiles, top rail and muntins 95, bottom rail 195, mid rail 170, horns
// 25, panels in both rows, an oak frame 45 thick and oak panels 18 thick.
TConstruction PanelledDoor(TBuild build) {
  return {.Widths = {.LeftStile = 95,
                     .RightStile = 95,
                     .TopRail = 95,
                     .BottomRail = 195,
                     .MidRail = 170,
                     .Muntin = 95},
          .Build = build,
          .Horn = 25,
          .Upper = TInfill::Panel,
          .Lower = TInfill::Panel,
          .Frame = kOak45,
          .Panels = kOak18};
}

TCutPiece Oak45(TCutPiece piece) {
  piece.Thickness = 45;
  piece.Material = "Oak";
  return piece;
}
TCutPiece Oak18(TCutPiece piece) {
  piece.Thickness = 18;
  piece.Material = "Oak";
  return piece;
}

// A door 1002 wide of four sections, every member 35: 1002 - 2 x 35 -
// 3 x 35 = 827 between the stiles leaves 827 - 4 x 206 = 3 over.
constexpr TDoorSpec kThreeOver{
    .DoorH = 2100, .DoorW = 1002, .Frames = 4, .MullionHOB = 500, .MullionW = 35};
// A door 3 wide of four sections, every member 10: 3 - 2 x 10 - 3 x 10
// = -47 between the stiles; -47 / 4 truncates to -11, leaving 3 short.
constexpr TDoorSpec kThreeShort{
    .DoorH = 100, .DoorW = 3, .Frames = 4, .MullionHOB = 50, .MullionW = 10};

TConstruction RemainderIn(TRemainder remainder) { return {.Remainder = remainder}; }

struct TBuiltCase {
  const char* Name;
  TDoorSpec Spec;
  TAllowances Allowances;
  TConstruction Construction;
  std::vector<TCutPiece> Pieces;
  // The chains' members and openings: below from left to right, beside
  // from the bottom up.
  std::vector<std::int64_t> Below, Beside;
  std::optional<std::string> Note;
};

class BuiltDoorOf : public ::testing::TestWithParam<TBuiltCase> {};

TEST_P(BuiltDoorOf, CutListChainsAndRemainderNoteWorkedOutByHand) {
  const TBuiltCase& row = GetParam();
  EXPECT_EQ(MakeCutList(row.Spec, row.Allowances, row.Construction), row.Pieces);
  const TShopDrawing drawing = MakeShopDrawing(row.Spec, row.Construction);
  std::vector<std::int64_t> below, beside;
  for (const TDimension& dimension : drawing.Dimensions) {
    if (dimension.Group != 0) continue;
    (dimension.Side == Bottom ? below : beside).push_back(dimension.Value);
  }
  EXPECT_EQ(below, row.Below);
  EXPECT_EQ(beside, row.Beside);
  EXPECT_EQ(drawing.RemainderNote, row.Note);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, BuiltDoorOf,
    ::testing::Values(
        // Across: 826 - 95 - 95 - 95 = 541 into 2 is 270, 1 over, so the
        // right stile is 96 and the rails 826 - 95 - 96 = 635, + 2 x 30 =
        // 695. Up: the mid rail from 2040 - 950 - 170 = 920 to 1090 down
        // from the top; upper panels 920 - 95 = 825, lower 950 - 195 = 755
        // (195 + 755 + 170 + 825 + 95 = 2040). The mid rail runs through:
        // 635 + 60 = 695; the muntin in two, 825 + 60 = 885 and 755 + 60 =
        // 815. Stiles 2040 + 2 x 25 = 2090; panels 825 + 20 = 845 and
        // 755 + 20 = 775 high, 270 + 20 = 290 wide.
        TBuiltCase{
            "mid_rail_through_panels_horns_and_tenons",
            kDoor,
            kTenons30Panels10,
            PanelledDoor(TBuild::MidRailThrough),
            {Oak45({"Stile", 1, 2090, 95}), Oak45({"Stile", 1, 2090, 96}),
             Oak45({"Top rail", 1, 695, 95}), Oak45({"Bottom rail", 1, 695, 195}),
             Oak45({"Vertical mullion", 1, 885, 95}), Oak45({"Vertical mullion", 1, 815, 95}),
             Oak45({"Horizontal mullion", 1, 695, 170}), Oak18({"Upper panel", 2, 845, 290}),
             Oak18({"Lower panel", 2, 775, 290})},
            {95, 270, 95, 270, 96},
            {195, 755, 170, 825, 95},
            "Right stile 96: 95 + 1 left over by dividing the width into 2 openings"},
        // The same door with the muntin through: 2040 - 95 - 195 = 1750,
        // + 60 = 1810; the mid rail in two, 270 + 60 = 330.
        TBuiltCase{
            "muntins_through_panels_horns_and_tenons",
            kDoor,
            kTenons30Panels10,
            PanelledDoor(TBuild::MuntinsThrough),
            {Oak45({"Stile", 1, 2090, 95}), Oak45({"Stile", 1, 2090, 96}),
             Oak45({"Top rail", 1, 695, 95}), Oak45({"Bottom rail", 1, 695, 195}),
             Oak45({"Vertical mullion", 1, 1810, 95}), Oak45({"Horizontal mullion", 2, 330, 170}),
             Oak18({"Upper panel", 2, 845, 290}), Oak18({"Lower panel", 2, 775, 290})},
            {95, 270, 95, 270, 96},
            {195, 755, 170, 825, 95},
            "Right stile 96: 95 + 1 left over by dividing the width into 2 openings"},
        // Glass above, 4 smaller than its opening each way for the
        // clearance: 825 - 4 = 821 by 270 - 4 = 266, and no timber.
        TBuiltCase{"glass_above_with_a_clearance_panels_below",
                   kDoor,
                   {.Joint = 30, .Panel = 10, .Glass = -2},
                   [] {
                     TConstruction glazed = PanelledDoor(TBuild::MidRailThrough);
                     glazed.Upper = TInfill::Glass;
                     return glazed;
                   }(),
                   {Oak45({"Stile", 1, 2090, 95}),
                    Oak45({"Stile", 1, 2090, 96}),
                    Oak45({"Top rail", 1, 695, 95}),
                    Oak45({"Bottom rail", 1, 695, 195}),
                    Oak45({"Vertical mullion", 1, 885, 95}),
                    Oak45({"Vertical mullion", 1, 815, 95}),
                    Oak45({"Horizontal mullion", 1, 695, 170}),
                    {"Upper glass", 2, 821, 266},
                    Oak18({"Lower panel", 2, 775, 290})},
                   {95, 270, 95, 270, 96},
                   {195, 755, 170, 825, 95},
                   "Right stile 96: 95 + 1 left over by dividing the width into 2 openings"},
        // The 3 over all in the right stile, 38; the rails 1002 - 35 - 38
        // = 929.
        TBuiltCase{"remainder_in_the_right_stile",
                   kThreeOver,
                   {},
                   RemainderIn(TRemainder::RightStile),
                   {{"Stile", 1, 2100, 35},
                    {"Stile", 1, 2100, 38},
                    {"Top rail", 1, 929, 35},
                    {"Bottom rail", 1, 929, 35},
                    {"Vertical mullion", 3, 2030, 35},
                    {"Horizontal mullion", 4, 206, 35},
                    {"Upper opening", 4, 1530, 206},
                    {"Lower opening", 4, 465, 206}},
                   {35, 206, 35, 206, 35, 206, 35, 206, 38},
                   {35, 465, 35, 1530, 35},
                   "Right stile 38: 35 + 3 left over by dividing the width into 4 openings"},
        // 3 shared: 1 to the left stile, 2 (the odd unit) to the right;
        // the rails again 1002 - 36 - 37 = 929.
        TBuiltCase{"remainder_shared_by_the_stiles",
                   kThreeOver,
                   {},
                   RemainderIn(TRemainder::Stiles),
                   {{"Stile", 1, 2100, 36},
                    {"Stile", 1, 2100, 37},
                    {"Top rail", 1, 929, 35},
                    {"Bottom rail", 1, 929, 35},
                    {"Vertical mullion", 3, 2030, 35},
                    {"Horizontal mullion", 4, 206, 35},
                    {"Upper opening", 4, 1530, 206},
                    {"Lower opening", 4, 465, 206}},
                   {36, 206, 35, 206, 35, 206, 35, 206, 37},
                   {35, 465, 35, 1530, 35},
                   "Stiles share the 3 left over by dividing the width into 4 openings: left 36 "
                   "(35 + 1), right 37 (35 + 2)"},
        // 3 spread: the three leftmost openings 207, the last 206; the
        // stiles stay 35, so the rails are 1002 - 70 = 932 and the equal
        // stiles merge.
        TBuiltCase{"remainder_spread_over_the_openings",
                   kThreeOver,
                   {},
                   RemainderIn(TRemainder::Openings),
                   {{"Stile", 2, 2100, 35},
                    {"Top rail", 1, 932, 35},
                    {"Bottom rail", 1, 932, 35},
                    {"Vertical mullion", 3, 2030, 35},
                    {"Horizontal mullion", 3, 207, 35},
                    {"Horizontal mullion", 1, 206, 35},
                    {"Upper opening", 3, 1530, 207},
                    {"Upper opening", 1, 1530, 206},
                    {"Lower opening", 3, 465, 207},
                    {"Lower opening", 1, 465, 206}},
                   {35, 207, 35, 207, 35, 207, 35, 206, 35},
                   {35, 465, 35, 1530, 35},
                   "The 3 left over by dividing the width into 4 openings widens the 3 leftmost "
                   "openings to 207"},
        // 3 short shared: -3 / 2 truncates to -1 for the left stile, the
        // right takes -2: 9 and 8, openings -11 (9 - 44 + 30 + 8 = 3);
        // the rails 3 - 17 = -14. Up: 100 - 10 - 10 - 50 = 30 above, 50 -
        // 10 = 40 below.
        TBuiltCase{"shortfall_shared_by_the_stiles",
                   kThreeShort,
                   {},
                   RemainderIn(TRemainder::Stiles),
                   {{"Stile", 1, 100, 9},
                    {"Stile", 1, 100, 8},
                    {"Top rail", 1, -14, 10, true},
                    {"Bottom rail", 1, -14, 10, true},
                    {"Vertical mullion", 3, 80, 10},
                    {"Horizontal mullion", 4, -11, 10, true},
                    {"Upper opening", 4, 30, -11, true},
                    {"Lower opening", 4, 40, -11, true}},
                   {9, -11, 10, -11, 10, -11, 10, -11, 8},
                   {10, 40, 10, 30, 10},
                   "Stiles share the 3 short by dividing the width into 4 openings: left 9 (10 - "
                   "1), right 8 (10 - 2)"},
        // 3 short spread: the three leftmost openings -12, the last -11
        // (10 - 36 - 11 + 30 + 10 = 3); the rails 3 - 20 = -17.
        TBuiltCase{"shortfall_spread_over_the_openings",
                   kThreeShort,
                   {},
                   RemainderIn(TRemainder::Openings),
                   {{"Stile", 2, 100, 10},
                    {"Top rail", 1, -17, 10, true},
                    {"Bottom rail", 1, -17, 10, true},
                    {"Vertical mullion", 3, 80, 10},
                    {"Horizontal mullion", 3, -12, 10, true},
                    {"Horizontal mullion", 1, -11, 10, true},
                    {"Upper opening", 3, 30, -12, true},
                    {"Upper opening", 1, 30, -11, true},
                    {"Lower opening", 3, 40, -12, true},
                    {"Lower opening", 1, 40, -11, true}},
                   {10, -12, 10, -12, 10, -12, 10, -11, 10},
                   {10, 40, 10, 30, 10},
                   "The 3 short by dividing the width into 4 openings narrows the 3 leftmost "
                   "openings to -12"},
        // A bottom rail of 1000 reaches 50 over the mid rail's underside,
        // 950 up: the lower panels are -50 high (-30 with their
        // allowance), listed and marked. The muntin 2040 - 95 - 1000 =
        // 945, + 60 = 1005; upper panels 2040 - 95 - 95 - 950 = 900
        // (1000 - 50 + 95 + 900 + 95 = 2040).
        TBuiltCase{
            "bottom_rail_over_the_mid_rail_leaves_a_negative_opening",
            kDoor,
            kTenons30Panels10,
            {.Widths = {.BottomRail = 1000}, .Upper = TInfill::Panel, .Lower = TInfill::Panel},
            {{"Stile", 1, 2040, 95},
             {"Stile", 1, 2040, 96},
             {"Top rail", 1, 695, 95},
             {"Bottom rail", 1, 695, 1000},
             {"Vertical mullion", 1, 1005, 95},
             {"Horizontal mullion", 2, 330, 95},
             {"Upper panel", 2, 920, 290},
             {"Lower panel", 2, -30, 290, true}},
            {95, 270, 95, 270, 96},
            {1000, -50, 95, 900, 95},
            "Right stile 96: 95 + 1 left over by dividing the width into 2 openings"}),
    doortest::TRowName{});

struct TRectsCase {
  const char* Name;
  TBuild Build;
  std::vector<TUnitRect> Rects;
};

class AsBuiltRectsOf : public ::testing::TestWithParam<TRectsCase> {};

TEST_P(AsBuiltRectsOf, OpeningsThenEachMemberAtItsWidth) {
  EXPECT_EQ(MakeShopDrawing(kDoor, PanelledDoor(GetParam().Build)).Rects, GetParam().Rects);
}

// The panelled door: openings from x 95 to 365 and 460 to 730, the upper
// from y 95 to 920, the lower from 1090 to 2040 - 195 = 1845; the right
// stile from 730 to 826 (96).
INSTANTIATE_TEST_SUITE_P(Doors, AsBuiltRectsOf,
                         ::testing::Values(TRectsCase{"mid_rail_through",
                                                      TBuild::MidRailThrough,
                                                      {{0, 0, 826, 2040},
                                                       {95, 95, 365, 920},
                                                       {95, 1090, 365, 1845},
                                                       {460, 95, 730, 920},
                                                       {460, 1090, 730, 1845},
                                                       {0, 0, 95, 2040},
                                                       {730, 0, 826, 2040},
                                                       {95, 0, 730, 95},
                                                       {95, 1845, 730, 2040},
                                                       {95, 920, 730, 1090},
                                                       {365, 95, 460, 920},
                                                       {365, 1090, 460, 1845}}},
                                           TRectsCase{"muntins_through",
                                                      TBuild::MuntinsThrough,
                                                      {{0, 0, 826, 2040},
                                                       {95, 95, 365, 920},
                                                       {95, 1090, 365, 1845},
                                                       {460, 95, 730, 920},
                                                       {460, 1090, 730, 1845},
                                                       {0, 0, 95, 2040},
                                                       {730, 0, 826, 2040},
                                                       {95, 0, 730, 95},
                                                       {95, 1845, 730, 2040},
                                                       {365, 95, 460, 1845},
                                                       {95, 920, 365, 1090},
                                                       {460, 920, 730, 1090}}}),
                         doortest::TRowName{});

struct TNotesCase {
  const char* Name;
  TDoorSpec Spec;
  TAllowances Allowances;
  TConstruction Construction;
  std::vector<std::string> Notes;
};

class ConstructionNotesOf : public ::testing::TestWithParam<TNotesCase> {};

TEST_P(ConstructionNotesOf, SayHowTheDoorIsMade) {
  const TNotesCase& row = GetParam();
  const std::vector<TCutPiece> pieces = MakeCutList(row.Spec, row.Allowances, row.Construction);
  EXPECT_EQ(SheetNotes(row.Spec, row.Allowances, pieces, row.Construction), row.Notes);
}

// Built one row at a time, the constructions part by part: GCC 12 at -O3
// warns, wrongly, of a timber's text used uninitialised where they are
// one list of temporaries with designated initialisers.
std::vector<TNotesCase> NotesCases() {
  std::vector<TNotesCase> cases;
  cases.push_back(
      TNotesCase{"mid_rail_through_panels_horns_and_timber",
                 kDoor,
                 kTenons30Panels10,
                 PanelledDoor(TBuild::MidRailThrough),
                 {"Stiles run through; rails between stiles; mid rail through between the "
                  "stiles; muntins between the rails and the mid rail",
                  "Right stile 96: 95 + 1 left over by dividing the width into 2 openings",
                  "Joint allowance 30 at each joining end; panel allowance 10 on each side of a "
                  "panel",
                  "Horns 25 at each end of each stile, cut off after glueing",
                  "Frame timber Oak, 45 thick; panel timber Oak, 18 thick"}});
  // Glass takes its own allowance; the panels' timber is not said
  // when no row has panels, a timber of thickness alone is.
  TConstruction glass;
  glass.Remainder = TRemainder::Openings;
  glass.Upper = TInfill::Glass;
  glass.Frame.Thickness = 45;
  glass.Panels = kOak18;
  cases.push_back(
      TNotesCase{"glass_over_an_opening_with_a_frame_thickness",
                 kThreeOver,
                 {.Glass = 3},
                 glass,
                 {"Stiles run through; rails between stiles; mullions between rails",
                  "The 3 left over by dividing the width into 4 openings widens the 3 leftmost "
                  "openings to 207",
                  "Joint allowance 0 at each joining end; panel allowance 0 on each side of an "
                  "opening; glass allowance 3 on each side of the glass",
                  "Frame timber 45 thick"}});
  TConstruction lowPanels;
  lowPanels.Widths.BottomRail = 1000;
  lowPanels.Lower = TInfill::Panel;
  lowPanels.Panels = kOak18;
  cases.push_back(
      TNotesCase{"panels_and_openings_a_negative_one_marked",
                 kDoor,
                 kTenons30Panels10,
                 lowPanels,
                 {"Stiles run through; rails between stiles; mullions between rails",
                  "Right stile 96: 95 + 1 left over by dividing the width into 2 openings",
                  "Joint allowance 30 at each joining end; panel allowance 10 on each side of an "
                  "opening or a panel",
                  "Panel timber Oak, 18 thick", kEmptyPieceNote}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Doors, ConstructionNotesOf, ::testing::ValuesIn(NotesCases()),
                         doortest::TRowName{});

// The two timber columns and the note come after the five, only when a
// piece names a timber (or one cannot be cut); a piece without has them
// empty, a material with a comma is quoted.
TEST(ConstructionCsv, TimberColumnsFollowTheFiveWhenAPieceHasTimber) {
  TConstruction glazed = PanelledDoor(TBuild::MuntinsThrough);
  glazed.Upper = TInfill::Glass;
  glazed.Frame.Material = "Sapele, FSC";
  EXPECT_EQ(CutListCsv(MakeCutList(kDoor, kTenons30Panels10, glazed), "mm"),
            "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note\r\n"
            "Stile,1,2090,95,mm,45,\"Sapele, FSC\",\r\n"
            "Stile,1,2090,96,mm,45,\"Sapele, FSC\",\r\n"
            "Top rail,1,695,95,mm,45,\"Sapele, FSC\",\r\n"
            "Bottom rail,1,695,195,mm,45,\"Sapele, FSC\",\r\n"
            "Vertical mullion,1,1810,95,mm,45,\"Sapele, FSC\",\r\n"
            "Horizontal mullion,2,330,170,mm,45,\"Sapele, FSC\",\r\n"
            "Upper glass,2,825,270,mm,,,\r\n"
            "Lower panel,2,775,290,mm,18,Oak,\r\n");
}

// The sheet's table names each piece's timber in two columns more, only
// when a piece has one.
TEST(ConstructionSheet, CutListTableGainsTheTimberColumnsWhenAPieceHasOne) {
  const auto cells = [](const TConstruction& construction) {
    TDrawingDetails details;
    details.Allowances = kTenons30Panels10;
    details.Construction = construction;
    const TSheet sheet =
        LayoutSheet(kDoor, details, "Door Sketch", doortest::FixedAdvanceMeasure());
    std::vector<std::string> texts;
    for (const TSheetText& text : sheet.CutList.Texts) texts.push_back(text.Text);
    return texts;
  };
  const auto after = [](const std::vector<std::string>& texts, const std::string& first,
                        std::size_t count) {
    const auto at = std::find(texts.begin(), texts.end(), first);
    if (at == texts.end() || texts.end() - at <= static_cast<std::ptrdiff_t>(count))
      return std::vector<std::string>{};
    return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(count) + 1);
  };
  const std::vector<std::string> oak = cells(PanelledDoor(TBuild::MidRailThrough));
  EXPECT_EQ(after(oak, "Piece", 5),
            (std::vector<std::string>{"Piece", "Qty", "Length", "Width", "Thick", "Material"}));
  EXPECT_EQ(after(oak, "Upper panel", 5),
            (std::vector<std::string>{"Upper panel", "2", "845", "290", "18", "Oak"}));

  TConstruction untimbered = PanelledDoor(TBuild::MidRailThrough);
  untimbered.Frame = {};
  untimbered.Panels = {};
  EXPECT_EQ(after(cells(untimbered), "Piece", 5),
            (std::vector<std::string>{"Piece", "Qty", "Length", "Width", "Stile", "1"}));
}

// Over many constructions of doors the checks let through, from the
// smallest to the largest: the chains run on end to end and add up to the
// door, and the pieces come out as many as the door has, however they
// merge.
TEST(Construction, ChainsAddUpAndNoPieceIsLostOverRandomConstructions) {
  const TDoorSpec doors[] = {kDoor,
                             kThreeOver,
                             kThreeShort,
                             {.DoorH = 3, .DoorW = 1, .Frames = 1, .MullionHOB = 1, .MullionW = 1},
                             doortest::kLargestDoor};
  for (const TDoorSpec& spec : doors) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      const TConstruction construction = doortest::RandomConstruction(seed, spec);
      const TShopDrawing drawing = MakeShopDrawing(spec, construction);
      const std::string which = std::to_string(spec.DoorW) + " x " + std::to_string(spec.DoorH) +
                                ", seed " + std::to_string(seed);
      std::int64_t sums[2] = {0, 0};
      const TDimension* last[2] = {nullptr, nullptr};
      for (const TDimension& dimension : drawing.Dimensions) {
        const std::size_t side = dimension.Side == Bottom ? 0 : 1;
        if (dimension.Group != 0) continue;
        EXPECT_EQ(dimension.Value, dimension.To - dimension.From) << which;
        // Below, left to right; beside, bottom to top.
        if (last[side] != nullptr) {
          EXPECT_EQ(side == 0 ? dimension.From : dimension.To,
                    side == 0 ? last[side]->To : last[side]->From)
              << which;
        }
        last[side] = &dimension;
        sums[side] += dimension.Value;
      }
      EXPECT_EQ(sums[0], spec.DoorW) << which;
      EXPECT_EQ(sums[1], spec.DoorH) << which;

      const bool muntinsThrough = construction.Build == TBuild::MuntinsThrough;
      const std::int64_t frames = spec.Frames;
      const auto count = [&](const std::string& prefix) {
        std::int64_t quantity = 0;
        for (const TCutPiece& piece : MakeCutList(spec, {}, construction)) {
          if (piece.Name.starts_with(prefix)) quantity += piece.Quantity;
        }
        return quantity;
      };
      EXPECT_EQ(count("Stile"), 2) << which;
      EXPECT_EQ(count("Vertical mullion"), (muntinsThrough ? 1 : 2) * (frames - 1)) << which;
      EXPECT_EQ(count("Horizontal mullion"), muntinsThrough ? frames : 1) << which;
      EXPECT_EQ(count("Upper"), frames) << which;
      EXPECT_EQ(count("Lower"), frames) << which;
    }
  }
}

}  // namespace
}  // namespace door
