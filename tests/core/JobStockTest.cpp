#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CuttingPlan.h"
#include "RowName.h"
#include "SampleJobs.h"
#include "StockList.h"

namespace door {
namespace {

// A door of 2000 x 900 in mm, one section, the mullion 50 wide at 400, in
// an oak frame 45 thick, an oak panel 18 thick above and glass below.
// Stiles 2000 x 50 (900 - 2 x 50 leaves one opening of 800, no
// remainder); rails and the mid rail 800 x 50; the panel 2000 - 100 - 400
// = 1500 high, the glass 400 - 50 = 350, both 800 wide.
TJob OakDoorJob(std::int32_t wastePercent) {
  TJob job;
  job.Details.Unit = TUnit::Mm;
  job.WastePercent = wastePercent;
  const TConstruction oak{.Upper = TInfill::Panel,
                          .Lower = TInfill::Glass,
                          .Frame = {"Oak", 45},
                          .Panels = {"Oak", 18}};
  job.Doors = {{"D1", 1, {2000, 900, 1, 400, 50}, oak}};
  return job;
}

struct TGroupRow {
  std::string Title;
  std::vector<std::string> Marks;
  std::string Total;
};

struct TStockCase {
  const char* Name;
  TJob Job;
  std::vector<TGroupRow> Groups;
  std::string JobVolume;  // "" for none
};

class JobStockOf : public ::testing::TestWithParam<TStockCase> {};

TEST_P(JobStockOf, GroupsMarksAndTotals) {
  const TStockCase& row = GetParam();
  const TJobStock stock = MakeJobStock(row.Job);
  std::vector<TGroupRow> groups;
  long double volume = 0;
  for (const TStockGroup& group : stock.Groups) {
    TGroupRow shown{StockGroupTitle(group, LengthFormatOf(row.Job.Details)),
                    {},
                    StockGroupTotal(group, stock.WastePercent, row.Job.Details)};
    for (std::size_t i = group.First; i < group.First + group.Count; ++i) {
      shown.Marks.push_back(stock.Rows[i].Mark + " " + stock.Rows[i].Piece.Name + " " +
                            std::to_string(stock.Rows[i].Piece.Length));
    }
    groups.push_back(shown);
    volume += GroupVolume(group);
  }
  ASSERT_EQ(groups.size(), row.Groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].Title, row.Groups[g].Title);
    EXPECT_EQ(groups[g].Marks, row.Groups[g].Marks) << groups[g].Title;
    EXPECT_EQ(groups[g].Total, row.Groups[g].Total) << groups[g].Title;
  }
  EXPECT_EQ(volume > 0 ? VolumeText(volume, row.Job.Details).value_or("") : "", row.JobVolume);
}

// The initial door, four off, in mm: its members 35 wide and the right
// stile 36 (its remainder) apart, the openings last; no thickness, so no
// volume. A door's members are 2100 + 2030 + 2 x 947 + 2 x 456 = 6936
// long; its openings 2 x 1530 x 456 + 2 x 465 x 456 = 1 819 440 mm2.
TJob InitialDoors() {
  TJob job;
  job.Details.Unit = TUnit::Mm;
  job.Doors = {{"A", 4, {2100, 1018, 2, 500, 35}}};
  return job;
}

// 80 x 32 inches, one section, 2 inch members in pine 1 thick: stiles 80,
// rails and the mid rail 28, 244 inches in all, 488 cubic inches; the
// openings 40 and 34 by 28, 2072 square inches.
TJob PineDoorInInches() {
  TJob job;
  job.Details.Unit = TUnit::In;
  job.Doors = {{"P1", 1, {80, 32, 1, 36, 2}, {.Frame = {"Pine", 1}}}};
  return job;
}

// In sixteenths the same door is 16 times the steps each way: the same
// board feet and square feet.
TJob PineDoorInSixteenths() {
  TJob job;
  job.Details.Unit = TUnit::In;
  job.Details.StepsPerUnit = 16;
  job.Doors = {{"P1", 1, {80 * 16, 32 * 16, 1, 36 * 16, 2 * 16}, {.Frame = {"Pine", 16}}}};
  return job;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobStockOf,
    ::testing::Values(
        // 2 x 2000 + 3 x 800 = 6400 mm of 50 x 45: 14 400 000 mm3.
        TStockCase{"oak_door",
                   OakDoorJob(0),
                   {{"Members, Oak, 45 thick, 50 wide",
                     {"S1 Stile 2000", "TR1 Top rail 800", "BR1 Bottom rail 800",
                      "HM1 Horizontal mullion 800"},
                     "5 pieces, running length 6400, 0.014 m\xC2\xB3"},
                    {"Panels, Oak, 18 thick", {"UP1 Upper panel 1500"}, "1 piece, 1.20 m\xC2\xB2"},
                    {"Glass", {"LG1 Lower glass 350"}, "1 piece, 0.28 m\xC2\xB2"}},
                   "0.014 m\xC2\xB3"},
        // 10 % of 6400 is 640: 7040 of 50 x 45, 15 840 000 mm3.
        TStockCase{"waste_added_to_the_running_length",
                   OakDoorJob(10),
                   {{"Members, Oak, 45 thick, 50 wide",
                     {"S1 Stile 2000", "TR1 Top rail 800", "BR1 Bottom rail 800",
                      "HM1 Horizontal mullion 800"},
                     "5 pieces, running length 6400, with 10 % waste 7040, 0.016 m\xC2\xB3"},
                    {"Panels, Oak, 18 thick", {"UP1 Upper panel 1500"}, "1 piece, 1.20 m\xC2\xB2"},
                    {"Glass", {"LG1 Lower glass 350"}, "1 piece, 0.28 m\xC2\xB2"}},
                   "0.016 m\xC2\xB3"},
        // Longest first within a group; equal lengths as they first came.
        TStockCase{"initial_doors_longest_first",
                   InitialDoors(),
                   {{"Members, 35 wide",
                     {"S1 Stile 2100", "VM1 Vertical mullion 2030", "TR1 Top rail 947",
                      "BR1 Bottom rail 947", "HM1 Horizontal mullion 456"},
                     "24 pieces, running length 27744"},
                    {"Members, 36 wide", {"S2 Stile 2100"}, "4 pieces, running length 8400"},
                    {"Openings",
                     {"UO1 Upper opening 1530", "LO1 Lower opening 465"},
                     "16 pieces, 7.28 m\xC2\xB2"}},
                   ""},
        // 488 / 144 board feet; 2072 / 144 square feet.
        TStockCase{
            "board_feet_for_inches",
            PineDoorInInches(),
            {{"Members, Pine, 1 thick, 2 wide",
              {"S1 Stile 80", "TR1 Top rail 28", "BR1 Bottom rail 28", "HM1 Horizontal mullion 28"},
              "5 pieces, running length 244, 3.39 board feet"},
             {"Openings",
              {"UO1 Upper opening 40", "LO1 Lower opening 34"},
              "2 pieces, 14.39 sq ft"}},
            "3.39 board feet"},
        TStockCase{"the_same_in_sixteenths",
                   PineDoorInSixteenths(),
                   {{"Members, Pine, 1 thick, 2 wide",
                     {"S1 Stile 1280", "TR1 Top rail 448", "BR1 Bottom rail 448",
                      "HM1 Horizontal mullion 448"},
                     "5 pieces, running length 244, 3.39 board feet"},
                    {"Openings",
                     {"UO1 Upper opening 640", "LO1 Lower opening 544"},
                     "2 pieces, 14.39 sq ft"}},
                   "3.39 board feet"}),
    doortest::TRowName{});

// What the job's CSV carries beyond a door's: every column, the doors and
// the marks, in the stock's order; a piece that cannot be cut keeps its
// row, with its note.
TEST(JobCutListCsv, ColumnsDoorsAndMarksByStock) {
  TJob job = OakDoorJob(0);
  job.Doors.push_back({"D2, left", 2, {2100, 1018, 2, 25, 35}});
  EXPECT_EQ(JobCutListCsv(MakeJobStock(job), "mm", {}),
            "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note,Doors,Mark\r\n"
            "Stile,2,2100,35,mm,,,,\"D2, left\",S1\r\n"
            "Vertical mullion,2,2030,35,mm,,,,\"D2, left\",VM1\r\n"
            "Top rail,2,947,35,mm,,,,\"D2, left\",TR1\r\n"
            "Bottom rail,2,947,35,mm,,,,\"D2, left\",BR1\r\n"
            "Horizontal mullion,4,456,35,mm,,,,\"D2, left\",HM1\r\n"
            "Stile,2,2100,36,mm,,,,\"D2, left\",S2\r\n"
            "Stile,2,2000,50,mm,45,Oak,,D1,S3\r\n"
            "Top rail,1,800,50,mm,45,Oak,,D1,TR2\r\n"
            "Bottom rail,1,800,50,mm,45,Oak,,D1,BR2\r\n"
            "Horizontal mullion,1,800,50,mm,45,Oak,,D1,HM2\r\n"
            "Upper panel,1,1500,800,mm,18,Oak,,D1,UP1\r\n"
            "Lower glass,1,350,800,mm,,,,D1,LG1\r\n"
            "Upper opening,4,2005,456,mm,,,,\"D2, left\",UO1\r\n"
            "Lower opening,4,-10,456,mm,,,zero or negative as drawn,\"D2, left\",LO1\r\n");
}

// The timber yard's list and the plan, worked out by hand: the stiles
// first, each into a length of its own (2000 + 3 + 2000 > 3000); the top
// rail into the first of them, which then has 197 left, the bottom rail
// into the second, the mid rail into a third.
TEST(StockListCsv, GroupsThenThePlan) {
  const TJobStock stock = MakeJobStock(OakDoorJob(0));
  EXPECT_EQ(StockListCsv(stock, OakDoorJob(0).Details, TStockRequest{3000, 3}),
            "Material,Thickness,Width,Pieces,Running length,With waste,Unit,Volume,Volume unit,"
            "Stock lengths\r\n"
            "Oak,45,50,5,6400,6400,mm,0.014,m\xC2\xB3,3\r\n"
            "\r\n"
            "Material,Thickness,Width,Stock length,Kerf,Stock lengths,Cuts from each,Offcut,Unit,"
            "Note\r\n"
            "Oak,45,50,3000,3,1,S1 2000 + TR1 800,197,mm,\r\n"
            "Oak,45,50,3000,3,1,S1 2000 + BR1 800,197,mm,\r\n"
            "Oak,45,50,3000,3,1,HM1 800,2200,mm,\r\n");
  // Lengths of 1900: the stiles are not cut from them; two rails share one.
  EXPECT_EQ(
      StockListCsv(stock, OakDoorJob(0).Details, TStockRequest{1900, 3}),
      "Material,Thickness,Width,Pieces,Running length,With waste,Unit,Volume,Volume unit,"
      "Stock lengths\r\n"
      "Oak,45,50,5,6400,6400,mm,0.014,m\xC2\xB3,2\r\n"
      "\r\n"
      "Material,Thickness,Width,Stock length,Kerf,Stock lengths,Cuts from each,Offcut,Unit,"
      "Note\r\n"
      "Oak,45,50,1900,3,1,TR1 800 + BR1 800,297,mm,\r\n"
      "Oak,45,50,1900,3,1,HM1 800,1100,mm,\r\n"
      "Oak,45,50,1900,3,0,2 x S1 2000,,mm,longer than the stock length: not cut from stock\r\n");
  // Without a plan, the groups alone.
  EXPECT_EQ(StockListCsv(stock, OakDoorJob(0).Details, std::nullopt),
            "Material,Thickness,Width,Pieces,Running length,With waste,Unit,Volume,Volume unit,"
            "Stock lengths\r\n"
            "Oak,45,50,5,6400,6400,mm,0.014,m\xC2\xB3,\r\n");
}

struct TPlanCase {
  const char* Name;
  std::vector<TPieceRun> Pieces;
  std::int64_t StockLength, Kerf;
  // Each pattern as its lengths, then per cut id and count.
  std::vector<std::pair<std::int64_t, std::vector<std::pair<std::size_t, std::int64_t>>>> Patterns;
  std::vector<TPieceRun> NotCut;
};

class FirstFitDecreasingOf : public ::testing::TestWithParam<TPlanCase> {};

TEST_P(FirstFitDecreasingOf, PlacesAsOneByOne) {
  const TPlanCase& row = GetParam();
  const TStockPlan plan = FirstFitDecreasing(row.Pieces, row.StockLength, row.Kerf);
  std::vector<std::pair<std::int64_t, std::vector<std::pair<std::size_t, std::int64_t>>>> patterns;
  std::int64_t lengths = 0;
  for (const TStockPattern& pattern : plan.Patterns) {
    std::vector<std::pair<std::size_t, std::int64_t>> cuts;
    for (const TPieceRun& cut : pattern.Cuts) cuts.emplace_back(cut.Id, cut.Count);
    patterns.emplace_back(pattern.Lengths, cuts);
    lengths += pattern.Lengths;
  }
  EXPECT_EQ(patterns, row.Patterns);
  EXPECT_EQ(plan.NotCut, row.NotCut);
  EXPECT_EQ(plan.StockLengths, lengths);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FirstFitDecreasingOf,
    ::testing::Values(
        TPlanCase{"two_halves_fill_a_length", {{0, 1500, 2}}, 3000, 0, {{1, {{0, 2}}}}, {}},
        // 1500 + 3 + 1500 > 3000; 1498 + 3 + 1498 = 2999 fits.
        TPlanCase{"a_kerf_between_them_does_not", {{0, 1500, 2}}, 3000, 3, {{2, {{0, 1}}}}, {}},
        TPlanCase{"a_kerf_that_leaves_room", {{0, 1498, 2}}, 3000, 3, {{1, {{0, 2}}}}, {}},
        // 6 then 5 in lengths of their own; 4 back into the first, 3 into
        // the second.
        TPlanCase{"first_fit_goes_back_to_an_earlier_length",
                  {{0, 3, 1}, {1, 6, 1}, {2, 4, 1}, {3, 5, 1}},
                  10,
                  0,
                  {{1, {{1, 1}, {2, 1}}}, {1, {{3, 1}, {0, 1}}}},
                  {}},
        // Three lengths of 6 begun; two 4s into the first two of them.
        TPlanCase{"lengths_cut_alike_split_where_the_pieces_run_out",
                  {{0, 6, 3}, {1, 4, 2}},
                  10,
                  0,
                  {{2, {{0, 1}, {1, 1}}}, {1, {{0, 1}}}},
                  {}},
        // Three to a length of 3000 with kerfs (3 x 997 + 2 x 3 = 2997),
        // a million lengths, and the odd piece in one more.
        TPlanCase{"millions_of_one_piece",
                  {{0, 997, 3'000'001}},
                  3000,
                  3,
                  {{1'000'000, {{0, 3}}}, {1, {{0, 1}}}},
                  {}},
        TPlanCase{"longer_than_the_stock_is_not_cut",
                  {{0, 3100, 2}, {1, 1000, 1}},
                  3000,
                  3,
                  {{1, {{1, 1}}}},
                  {{0, 3100, 2}}}),
    doortest::TRowName{});

// Over jobs of every kind, every stock length and kerf: every piece is
// placed once, no length holds more than it is long, and no plan takes
// fewer lengths than the bound.
TEST(CuttingPlan, WholeValidAndNeverBelowTheBound) {
  for (const doortest::TSampleJob& sample : doortest::SampleJobs()) {
    const TJobStock stock = MakeJobStock(sample.Job);
    for (const std::int64_t stockLength : {2400, 3000, 4800, 6000}) {
      for (const std::int64_t kerf : {0, 3}) {
        for (const TGroupPlan& planned : PlanJobStock(stock, stockLength, kerf)) {
          const std::vector<TPieceRun> pieces = GroupPieces(stock, stock.Groups[planned.Group]);
          const TStockPlan& plan = planned.Plan;
          const std::string where = sample.Name + ", " + std::to_string(stockLength) + " / " +
                                    std::to_string(kerf) + ", group " +
                                    std::to_string(planned.Group);
          std::map<std::size_t, std::int64_t> placed;
          std::int64_t lengths = 0;
          for (const TStockPattern& pattern : plan.Patterns) {
            ASSERT_GT(pattern.Lengths, 0) << where;
            std::int64_t used = 0, count = 0;
            for (const TPieceRun& cut : pattern.Cuts) {
              placed[cut.Id] += cut.Count * pattern.Lengths;
              used += cut.Count * cut.Length;
              count += cut.Count;
            }
            used += (count - 1) * kerf;
            EXPECT_EQ(used, pattern.Used) << where;
            EXPECT_LE(used, stockLength) << where;
            lengths += pattern.Lengths;
          }
          for (const TPieceRun& run : plan.NotCut) {
            EXPECT_GT(run.Length, stockLength) << where;
            placed[run.Id] += run.Count;
          }
          for (const TPieceRun& piece : pieces) {
            EXPECT_EQ(placed[piece.Id], piece.Count) << where << ", row " << piece.Id;
          }
          EXPECT_EQ(placed.size(), pieces.size()) << where;
          EXPECT_EQ(plan.StockLengths, lengths) << where;
          EXPECT_GE(plan.StockLengths, StockLowerBound(pieces, stockLength)) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace door
