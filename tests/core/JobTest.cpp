#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "DoorCheckRows.h"
#include "DoorChecks.h"
#include "Job.h"
#include "JobCutList.h"
#include "RowName.h"
#include "SampleDoors.h"

namespace door {
namespace {

using doortest::kInitialDoor;

// A job's door, read from a file as numbers, passes the fields' checks
// (CheckDoorSpec): the same numbers are refused with the same messages.
// The rows are the fields' own (DoorCheckRows), those whose texts are
// plain numbers.
std::optional<TDoorSpec> SpecOfNumbers(const TDoorFieldTexts& texts) {
  TDoorSpec spec{.Frames = 2};
  for (const auto& [text, value] :
       {std::pair{texts.MullionW, &spec.MullionW}, std::pair{texts.MullionHOB, &spec.MullionHOB},
        std::pair{texts.DoorW, &spec.DoorW}, std::pair{texts.DoorH, &spec.DoorH}}) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, *value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  }
  return spec;
}

std::vector<doortest::TCheckCase> RowsOfNumbers() {
  std::vector<doortest::TCheckCase> rows;
  for (const doortest::TCheckCase& row : doortest::DoorCheckRows()) {
    if (SpecOfNumbers(row.Texts)) rows.push_back(row);
  }
  return rows;
}

class JobDoorChecks : public ::testing::TestWithParam<doortest::TCheckCase> {};

TEST_P(JobDoorChecks, SameMessagesAsTheFields) {
  const auto& row = GetParam();
  std::vector<std::string> shown;
  const bool ok =
      CheckDoorSpec(*SpecOfNumbers(row.Texts), [&](std::string_view m) { shown.emplace_back(m); });
  EXPECT_EQ(shown, row.Messages);
  EXPECT_EQ(ok, row.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Numbers, JobDoorChecks, ::testing::ValuesIn(RowsOfNumbers()),
                         doortest::TRowName{});

TJob JobOf(std::vector<std::string> references) {
  TJob job;
  for (auto& reference : references) job.Doors.push_back({std::move(reference), 1, kInitialDoor});
  return job;
}

std::vector<std::string> References(const TJob& job) {
  std::vector<std::string> references;
  for (const auto& door : job.Doors) references.push_back(door.Reference);
  return references;
}

// One operation on a job of doors named as Before; After is what the job
// then holds, Done what the operation returned.
struct TOperationCase {
  const char* Name;
  std::vector<std::string> Before;
  std::function<bool(TJob&)> Operation;
  bool Done;
  std::vector<std::string> After;
};

class Operations : public ::testing::TestWithParam<TOperationCase> {};

TEST_P(Operations, ChangeTheJobOrLeaveItAsItWas) {
  const auto& row = GetParam();
  TJob job = JobOf(row.Before);
  EXPECT_EQ(row.Operation(job), row.Done);
  EXPECT_EQ(References(job), row.After);
}

INSTANTIATE_TEST_SUITE_P(
    Job, Operations,
    ::testing::Values(
        TOperationCase{"add_to_empty",
                       {},
                       [](TJob& j) { return AddDoor(j, kInitialDoor) == 0; },
                       true,
                       {"D1"}},
        TOperationCase{"add_after_two",
                       {"D1", "D2"},
                       [](TJob& j) { return AddDoor(j, kInitialDoor) == 2; },
                       true,
                       {"D1", "D2", "D3"}},
        TOperationCase{"add_skips_a_taken_name",
                       {"D1", "D3"},
                       [](TJob& j) { return AddDoor(j, kInitialDoor) == 2; },
                       true,
                       {"D1", "D3", "D4"}},
        TOperationCase{"remove_middle",
                       {"A", "B", "C"},
                       [](TJob& j) { return RemoveDoor(j, 1); },
                       true,
                       {"A", "C"}},
        TOperationCase{
            "remove_past_end", {"A"}, [](TJob& j) { return RemoveDoor(j, 1); }, false, {"A"}},
        TOperationCase{"up_second",
                       {"A", "B", "C"},
                       [](TJob& j) { return MoveDoorUp(j, 1); },
                       true,
                       {"B", "A", "C"}},
        TOperationCase{"up_first_refused",
                       {"A", "B"},
                       [](TJob& j) { return MoveDoorUp(j, 0); },
                       false,
                       {"A", "B"}},
        TOperationCase{"up_past_end_refused",
                       {"A", "B"},
                       [](TJob& j) { return MoveDoorUp(j, 2); },
                       false,
                       {"A", "B"}},
        TOperationCase{"down_first",
                       {"A", "B", "C"},
                       [](TJob& j) { return MoveDoorDown(j, 0); },
                       true,
                       {"B", "A", "C"}},
        TOperationCase{"down_last_refused",
                       {"A", "B"},
                       [](TJob& j) { return MoveDoorDown(j, 1); },
                       false,
                       {"A", "B"}},
        TOperationCase{
            "down_in_empty_refused", {}, [](TJob& j) { return MoveDoorDown(j, 0); }, false, {}},
        TOperationCase{"rename",
                       {"A", "B"},
                       [](TJob& j) { return SetDoorReference(j, 1, "Front"); },
                       true,
                       {"A", "Front"}},
        TOperationCase{"rename_empty_allowed",
                       {"A"},
                       [](TJob& j) { return SetDoorReference(j, 0, ""); },
                       true,
                       {""}},
        TOperationCase{"rename_past_end",
                       {"A"},
                       [](TJob& j) { return SetDoorReference(j, 3, "X"); },
                       false,
                       {"A"}}),
    doortest::TRowName{});

struct TQuantityCase {
  const char* Name;
  std::int32_t Quantity;
  bool Taken;
};

class Quantities : public ::testing::TestWithParam<TQuantityCase> {};

TEST_P(Quantities, OnlyPositiveWholeNumbers) {
  const auto& row = GetParam();
  TJob job = JobOf({"D1"});
  EXPECT_EQ(SetDoorQuantity(job, 0, row.Quantity), row.Taken);
  EXPECT_EQ(job.Doors[0].Quantity, row.Taken ? row.Quantity : 1);
}

INSTANTIATE_TEST_SUITE_P(Job, Quantities,
                         ::testing::Values(TQuantityCase{"one", 1, true},
                                           TQuantityCase{"many", 80, true},
                                           TQuantityCase{"largest", 2147483647, true},
                                           TQuantityCase{"zero", 0, false},
                                           TQuantityCase{"negative", -2, false}),
                         doortest::TRowName{});

}  // namespace
}  // namespace door

namespace door {
namespace {

// The job's cut list against the doors' own: every piece times its door's
// quantity, equal ones merged with the doors they come from.
TEST(JobCutList, MergesEqualPiecesAcrossDoorsWithTheirDoors) {
  TJob job;
  job.Doors = {{"D1", 2, {2100, 1018, 2, 500, 35}},
               {"D2", 1, {2100, 1018, 2, 600, 35}},
               {"D3", 3, {2100, 1018, 2, 500, 35}}};
  const auto list = MakeJobCutList(job, {});
  const auto d1 = MakeCutList(job.Doors[0].Spec, {});
  // D2 differs only in its openings' heights: two rows more than a door has.
  ASSERT_EQ(list.size(), d1.size() + 2);
  for (std::size_t i = 0; i < d1.size(); ++i) {
    const bool opening = d1[i].Name.ends_with("opening");
    EXPECT_EQ(list[i].Piece.Name, d1[i].Name);
    EXPECT_EQ(list[i].Piece.Quantity, d1[i].Quantity * (opening ? 5 : 6)) << d1[i].Name;
    EXPECT_EQ(list[i].Doors, opening ? (std::vector<std::string>{"D1", "D3"})
                                     : (std::vector<std::string>{"D1", "D2", "D3"}))
        << d1[i].Name;
  }
  EXPECT_EQ(list.back().Doors, std::vector<std::string>{"D2"});
  EXPECT_EQ(JobCutPieces(list).size(), list.size());
}

// Each door is cut as its own construction makes it: pieces of the same
// sizes in another timber, or a mid rail run through, are rows of their
// own.
TEST(JobCutList, EachDoorIsCutAsItsOwnConstructionMakesIt) {
  TJob job;
  const TConstruction oak{.Frame = {"Oak", 45}};
  const TConstruction midRail{.Build = TBuild::MidRailThrough};
  job.Doors = {{"D1", 1, kInitialDoor}, {"D2", 2, kInitialDoor, oak}, {"D3", 1, kInitialDoor, midRail}};
  const auto list = MakeJobCutList(job, {});
  const auto rowOf = [&](const TCutPiece& piece) {
    for (const TJobCutPiece& row : list) {
      if (row.Piece.Name == piece.Name && row.Piece.Length == piece.Length &&
          row.Piece.Width == piece.Width && row.Piece.Material == piece.Material) {
        return row;
      }
    }
    return TJobCutPiece{};
  };
  // The initial door's mid rail, through: 1018 - 35 - 36 = 947 long.
  EXPECT_EQ(rowOf({"Horizontal mullion", 0, 947, 35}).Doors, std::vector<std::string>{"D3"});
  EXPECT_EQ(rowOf({"Horizontal mullion", 0, 456, 35}).Doors, std::vector<std::string>{"D1"});
  const TJobCutPiece oakStiles = rowOf({"Stile", 0, 2100, 35, false, 45, "Oak"});
  EXPECT_EQ(oakStiles.Piece.Quantity, 2);
  EXPECT_EQ(oakStiles.Doors, std::vector<std::string>{"D2"});
  EXPECT_EQ(rowOf({"Stile", 0, 2100, 35}).Doors, (std::vector<std::string>{"D1", "D3"}));
}

// A door added to a job is made as the job's standard; its sheet takes
// the door's own construction, whatever the standard has become since.
TEST(Job, NewDoorsTakeTheStandardConstructionAndTheirSheetsTheirOwn) {
  TJob job;
  job.Details.Construction = {.Build = TBuild::MidRailThrough, .Horn = 25};
  const std::size_t first = AddDoor(job, kInitialDoor);
  job.Details.Construction = {.Remainder = TRemainder::Stiles};
  const std::size_t second = AddDoor(job, kInitialDoor);
  EXPECT_EQ(job.Doors[first].Construction,
            (TConstruction{.Build = TBuild::MidRailThrough, .Horn = 25}));
  EXPECT_EQ(SheetDetails(job, job.Doors[first]).Construction, job.Doors[first].Construction);
  EXPECT_EQ(SheetDetails(job, job.Doors[second]).Construction, job.Doors[second].Construction);
  EXPECT_EQ(SheetDetails(job, job.Doors[second]).Construction.Remainder, TRemainder::Stiles);
  EXPECT_EQ(SheetDetails(job, job.Doors[first]).DoorRef, "D1");
}

TEST(JobCutList, AllowancesAndTheDoorsQuantityApply) {
  TJob job;
  job.Doors = {{"A", 4, {2100, 1018, 1, 500, 35}}};
  const auto list = MakeJobCutList(job, {.Joint = 20, .Panel = 5});
  const auto own = MakeCutList(job.Doors[0].Spec, {.Joint = 20, .Panel = 5});
  ASSERT_EQ(list.size(), own.size());
  for (std::size_t i = 0; i < own.size(); ++i) {
    EXPECT_EQ(list[i].Piece.Length, own[i].Length);
    EXPECT_EQ(list[i].Piece.Quantity, own[i].Quantity * 4);
  }
  EXPECT_TRUE(MakeJobCutList(TJob{}, {}).empty());
}

}  // namespace
}  // namespace door
