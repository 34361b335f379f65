#include <gtest/gtest.h>

#include <vector>

#include "CutList.h"
#include "CutListCsv.h"
#include "CutPiecePrint.h"
#include "RowName.h"
#include "SampleDoors.h"

namespace door {
namespace {

using doortest::kInitialDoor;

struct TCutListCase {
  const char* Name;
  TDoorSpec Spec;
  TAllowances Allowances;
  std::vector<TCutPiece> Pieces;
};

class CutListOf : public ::testing::TestWithParam<TCutListCase> {};

TEST_P(CutListOf, PiecesInOrderWithTheirSizes) {
  EXPECT_EQ(MakeCutList(GetParam().Spec, GetParam().Allowances), GetParam().Pieces);
}

// The initial door leaves 1 over (913 into 2 openings): its right stile
// is 36, so the stiles are two rows.
INSTANTIATE_TEST_SUITE_P(
    Doors, CutListOf,
    ::testing::Values(
        TCutListCase{"initial_door",
                     kInitialDoor,
                     {},
                     {{"Stile", 1, 2100, 35},
                      {"Stile", 1, 2100, 36},
                      {"Top rail", 1, 947, 35},
                      {"Bottom rail", 1, 947, 35},
                      {"Vertical mullion", 1, 2030, 35},
                      {"Horizontal mullion", 2, 456, 35},
                      {"Upper opening", 2, 1530, 456},
                      {"Lower opening", 2, 465, 456}}},
        TCutListCase{"allowances_on_joining_ends_and_each_side",
                     kInitialDoor,
                     {.Joint = 20, .Panel = 8},
                     {{"Stile", 1, 2100, 35},
                      {"Stile", 1, 2100, 36},
                      {"Top rail", 1, 987, 35},
                      {"Bottom rail", 1, 987, 35},
                      {"Vertical mullion", 1, 2070, 35},
                      {"Horizontal mullion", 2, 496, 35},
                      {"Upper opening", 2, 1546, 472},
                      {"Lower opening", 2, 481, 472}}},
        // 1018 - 3 x 35 = 913 divides into one: no remainder, the stiles
        // merge, and there is no vertical mullion.
        TCutListCase{"one_section_merges_the_stiles",
                     {.DoorH = 2100, .DoorW = 1018, .Frames = 1, .MullionHOB = 500, .MullionW = 35},
                     {},
                     {{"Stile", 2, 2100, 35},
                      {"Top rail", 1, 948, 35},
                      {"Bottom rail", 1, 948, 35},
                      {"Horizontal mullion", 1, 948, 35},
                      {"Upper opening", 1, 1530, 948},
                      {"Lower opening", 1, 465, 948}}},
        TCutListCase{"four_sections_right_stile_38",
                     {.DoorH = 2100, .DoorW = 1018, .Frames = 4, .MullionHOB = 500, .MullionW = 35},
                     {},
                     {{"Stile", 1, 2100, 35},
                      {"Stile", 1, 2100, 38},
                      {"Top rail", 1, 945, 35},
                      {"Bottom rail", 1, 945, 35},
                      {"Vertical mullion", 3, 2030, 35},
                      {"Horizontal mullion", 4, 210, 35},
                      {"Upper opening", 4, 1530, 210},
                      {"Lower opening", 4, 465, 210}}},
        // Openings of -2 (-5 / 2): listed with their minus sign and marked,
        // also where the allowance makes the size positive.
        TCutListCase{"negative_openings_are_listed_and_marked",
                     {.DoorH = 2100, .DoorW = 100, .Frames = 2, .MullionHOB = 500, .MullionW = 35},
                     {.Joint = 0, .Panel = 5},
                     {{"Stile", 1, 2100, 35},
                      {"Stile", 1, 2100, 34},
                      {"Top rail", 1, 31, 35},
                      {"Bottom rail", 1, 31, 35},
                      {"Vertical mullion", 1, 2030, 35},
                      {"Horizontal mullion", 2, -2, 35, true},
                      {"Upper opening", 2, 1540, 8, true},
                      {"Lower opening", 2, 475, 8, true}}},
        TCutListCase{"zero_upper_and_negative_lower_opening",
                     {.DoorH = 100, .DoorW = 100, .Frames = 1, .MullionHOB = 30, .MullionW = 35},
                     {},
                     {{"Stile", 2, 100, 35},
                      {"Top rail", 1, 30, 35},
                      {"Bottom rail", 1, 30, 35},
                      {"Horizontal mullion", 1, 30, 35},
                      {"Upper opening", 1, 0, 30, true},
                      {"Lower opening", 1, -5, 30, true}}},
        TCutListCase{
            "largest_values_stay_exact",
            {.DoorH = 2147483647, .DoorW = 2147483646, .Frames = 3, .MullionHOB = 1, .MullionW = 1},
            {.Joint = 2147483647, .Panel = 2147483647},
            {{"Stile", 1, 2147483647, 1},
             {"Stile", 1, 2147483647, 3},
             {"Top rail", 1, 6442450936, 1},
             {"Bottom rail", 1, 6442450936, 1},
             {"Vertical mullion", 2, 6442450939, 1},
             {"Horizontal mullion", 3, 5010795174, 1},
             {"Upper opening", 3, 6442450938, 5010795174},
             {"Lower opening", 3, 4294967294, 5010795174, true}}}),
    doortest::TRowName{});

TEST(CutList, MergingAcrossDoorsAddsQuantitiesAndKeepsTheFirstPlace) {
  std::vector<TCutPiece> both = MakeCutList(kInitialDoor, {});
  const std::vector<TCutPiece> again = MakeCutList(kInitialDoor, {});
  both.insert(both.end(), again.begin(), again.end());
  both.push_back({"Stile", 0, 1, 1});
  const std::vector<TCutPiece> merged = MergeCutPieces(both);
  ASSERT_EQ(merged.size(), 8u);
  EXPECT_EQ(merged[0], (TCutPiece{"Stile", 2, 2100, 35}));
  EXPECT_EQ(merged[1], (TCutPiece{"Stile", 2, 2100, 36}));
  EXPECT_EQ(merged[7], (TCutPiece{"Lower opening", 4, 465, 456}));
}

TEST(CutListCsv, InitialDoorWithHeaderCrlfAndUnit) {
  EXPECT_EQ(CutListCsv(MakeCutList(kInitialDoor, {}), "mm"),
            "Piece,Quantity,Length,Width,Unit\r\n"
            "Stile,1,2100,35,mm\r\n"
            "Stile,1,2100,36,mm\r\n"
            "Top rail,1,947,35,mm\r\n"
            "Bottom rail,1,947,35,mm\r\n"
            "Vertical mullion,1,2030,35,mm\r\n"
            "Horizontal mullion,2,456,35,mm\r\n"
            "Upper opening,2,1530,456,mm\r\n"
            "Lower opening,2,465,456,mm\r\n");
}

struct TFieldCase {
  const char* Name;
  const char* Text;
  const char* Field;
};

class CsvFieldOf : public ::testing::TestWithParam<TFieldCase> {};

TEST_P(CsvFieldOf, QuotedOnlyWhereRfc4180AsksIt) {
  EXPECT_EQ(CsvField(GetParam().Text), GetParam().Field);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldOf,
                         ::testing::Values(TFieldCase{"plain", "Top rail", "Top rail"},
                                           TFieldCase{"empty", "", ""},
                                           TFieldCase{"comma", "Door 3, left", "\"Door 3, left\""},
                                           TFieldCase{"quote", "2\" glass", "\"2\"\" glass\""},
                                           TFieldCase{"line_break", "a\r\nb", "\"a\r\nb\""},
                                           TFieldCase{"utf8_as_it_is", "T\xC3\xBCr", "T\xC3\xBCr"}),
                         doortest::TRowName{});

// A piece that cannot be cut brings the timber's columns and the note,
// which says why.
TEST(CutListCsv, NegativeSizesKeepTheirMinusAndNoUnitIsAnEmptyField) {
  EXPECT_EQ(CutListCsv({{"Lower opening", 2, -15, 456, true}}, ""),
            "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note\r\n"
            "Lower opening,2,-15,456,,,,zero or negative as drawn\r\n");
}

// The pieces that cannot be cut, with the sizes that make it so, as drawn
// or with their allowances; a door whose pieces can all be cut has none.
struct TImpossibleCase {
  const char* Name;
  TDoorSpec Spec;
  TAllowances Allowances;
  TConstruction Construction;
  std::vector<std::string> Texts;
};

class ImpossiblePiecesOf : public ::testing::TestWithParam<TImpossibleCase> {};

TEST_P(ImpossiblePiecesOf, SayWhichSizesCannotBeCut) {
  const TImpossibleCase& row = GetParam();
  std::vector<std::string> texts;
  for (const TImpossiblePiece& piece :
       ImpossiblePieces(row.Spec, row.Allowances, row.Construction)) {
    texts.push_back(ImpossiblePieceText(piece, {}));
  }
  EXPECT_EQ(texts, row.Texts);
  // The cut list marks the same pieces, and says why in its note.
  std::size_t marked = 0;
  for (const TCutPiece& piece : MakeCutList(row.Spec, row.Allowances, row.Construction)) {
    marked += CannotBeCut(piece) ? 1u : 0u;
    EXPECT_EQ(CannotBeCut(piece), !CutNote(piece).empty()) << piece.Name;
  }
  EXPECT_EQ(marked, texts.size());
}

INSTANTIATE_TEST_SUITE_P(
    Doors, ImpossiblePiecesOf,
    ::testing::Values(TImpossibleCase{"initial_door", kInitialDoor, {}, {}, {}},
                      // The mullion's 35 from 25 up: the lower openings -10 high, however
                      // deep their grooves.
                      TImpossibleCase{"lower_openings_negative",
                                      {2100, 1018, 2, 25, 35},
                                      {.Panel = 8},
                                      {},
                                      {"Lower opening is -10 high: it cannot be cut"}},
                      // Four sections of 35 in 150: (150 - 5 x 35) / 4 = -6 wide (as
                      // the division truncates), the right stile 150 - 4 x 29 = 34; the
                      // mid rails -6 long, the openings -6 wide.
                      TImpossibleCase{"narrow_door_of_four",
                                      {2100, 150, 4, 500, 35},
                                      {},
                                      {},
                                      {"Horizontal mullion is -6 long: it cannot be cut",
                                       "Upper opening is -6 wide: it cannot be cut",
                                       "Lower opening is -6 wide: it cannot be cut"}},
                      // Both sizes gone: the lower openings of that door 0 high too.
                      TImpossibleCase{"high_and_wide",
                                      {2100, 150, 4, 35, 35},
                                      {},
                                      {},
                                      {"Horizontal mullion is -6 long: it cannot be cut",
                                       "Upper opening is -6 wide: it cannot be cut",
                                       "Lower opening is 0 high and -6 wide: it cannot be cut"}},
                      // A clearance of 240 on each side of glass 456 wide: -24 once cut.
                      TImpossibleCase{
                          "glass_clearance_larger_than_the_glass",
                          kInitialDoor,
                          {.Glass = -240},
                          {.Upper = TInfill::Glass},
                          {"Upper glass is -24 wide with its allowances: it cannot be cut"}}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
