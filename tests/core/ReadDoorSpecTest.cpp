#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoorCheckRows.h"
#include "ReadDoorSpec.h"
#include "RowName.h"

namespace doortest {

const std::vector<TCheckCase>& DoorCheckRows() {
  static constexpr auto kMullionW = "Invalid Mullion Width";
  static constexpr auto kDoorW = "Invalid Door Width";
  static constexpr auto kDoorH = "Invalid Door Door Height";
  static constexpr auto kHOB = "Invalid Mullion Height Above Base";
  static const std::vector<TCheckCase> rows{
      TCheckCase{"initial_values", {"35", "500", "1018", "2100"}, {}},
      TCheckCase{"bad_mullion_width", {"0", "500", "1018", "2100"}, {kMullionW}},
      TCheckCase{"bad_door_width", {"35", "500", "-1", "2100"}, {kDoorW}},
      TCheckCase{"bad_door_height", {"35", "500", "1018", "x"}, {kDoorH}},
      TCheckCase{"bad_mullion_height", {"35", "0", "1018", "2100"}, {kHOB}},
      // The smallest value each check takes; a door one high leaves no
      // room for any mullion, so only the relation fails.
      TCheckCase{"smallest_mullion_width_passes", {"1", "500", "1018", "2100"}, {}},
      TCheckCase{"smallest_door_width_passes", {"35", "500", "1", "2100"}, {}},
      TCheckCase{"smallest_door_height_reaches_the_relation", {"35", "1", "1018", "1"}, {kHOB}},
      TCheckCase{"smallest_of_all_four", {"1", "1", "1", "3"}, {}},
      TCheckCase{"all_four_empty", {"", "", "", ""}, {kMullionW, kDoorW, kDoorH, kHOB}},
      TCheckCase{"all_four_negative", {"-1", "-1", "-1", "-1"}, {kMullionW, kDoorW, kDoorH, kHOB}},
      TCheckCase{
          "relation_skipped_after_earlier_failure", {"", "500", "", "2100"}, {kMullionW, kDoorW}},
      TCheckCase{"relation_skipped_even_when_it_would_fail", {"35", "5000", "", "2100"}, {kDoorW}},
      TCheckCase{"relation_skipped_after_a_zero_width", {"35", "5000", "0", "2100"}, {kDoorW}},
      TCheckCase{"upper_opening_zero_high_passes", {"35", "2030", "1018", "2100"}, {}},
      TCheckCase{"upper_opening_negative_fails", {"35", "2031", "1018", "2100"}, {kHOB}},
      TCheckCase{"sections_not_fitting_pass", {"35", "500", "100", "2100"}, {}},
      TCheckCase{"mullion_inside_bottom_border_passes", {"35", "20", "1018", "2100"}, {}},
      // In 32 bits 100 - 2 * 1500000000 wraps to a large positive number.
      TCheckCase{"huge_mullion_does_not_wrap", {"1500000000", "1", "1018", "100"}, {kHOB}},
      TCheckCase{"largest_values_pass", {"1073741823", "1", "2147483647", "2147483647"}, {}},
      TCheckCase{
          "largest_mullion_one_too_wide", {"1073741824", "1", "2147483647", "2147483647"}, {kHOB}}};
  return rows;
}

}  // namespace doortest

namespace door {
namespace {

using doortest::TCheckCase;

class Checks : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(Checks, ReportEachFailureOnceInOrder) {
  const auto& row = GetParam();
  std::vector<std::string> shown;
  const auto result =
      ReadDoorSpec(row.Texts, 1, [&](std::string_view m) { shown.emplace_back(m); });
  EXPECT_EQ(shown, row.Messages);
  EXPECT_EQ(result.Ok, row.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, Checks, ::testing::ValuesIn(doortest::DoorCheckRows()),
                         doortest::TRowName{});

TEST(ReadDoorSpec, ReadsEveryFieldAndTheSectionCount) {
  const auto result = ReadDoorSpec({"35", "500", "1018", " $834"}, 3, [](std::string_view) {});
  ASSERT_TRUE(result.Ok);
  EXPECT_EQ(
      result.Spec,
      (TDoorSpec{.DoorH = 2100, .DoorW = 1018, .Frames = 4, .MullionHOB = 500, .MullionW = 35}));
}

TEST(ReadDoorSpec, SectionCountStaysOneToFourForAnyIndex) {
  const auto silent = [](std::string_view) {};
  EXPECT_EQ(ReadDoorSpec({}, -1, silent).Spec.Frames, 1);
  EXPECT_EQ(ReadDoorSpec({}, 0, silent).Spec.Frames, 1);
  EXPECT_EQ(ReadDoorSpec({}, 3, silent).Spec.Frames, 4);
  EXPECT_EQ(ReadDoorSpec({}, 99, silent).Spec.Frames, 4);
}

struct TDerivedCase {
  const char* Name;
  TDoorSpec Spec;
  std::int64_t SectionW, UpperH, LowerH;
};

class Derived : public ::testing::TestWithParam<TDerivedCase> {};

TEST_P(Derived, SizesOfTheOpenings) {
  const auto& row = GetParam();
  EXPECT_EQ(SectionW(row.Spec), row.SectionW);
  EXPECT_EQ(UpperH(row.Spec), row.UpperH);
  EXPECT_EQ(LowerH(row.Spec), row.LowerH);
}

INSTANTIATE_TEST_SUITE_P(
    Specs, Derived,
    ::testing::Values(
        TDerivedCase{"initial_two_sections", {2100, 1018, 2, 500, 35}, 456, 1530, 465},
        TDerivedCase{"one_section", {2100, 1018, 1, 500, 35}, 948, 1530, 465},
        TDerivedCase{"four_sections", {2100, 1018, 4, 500, 35}, 210, 1530, 465},
        TDerivedCase{"truncates_toward_zero", {2100, 100, 2, 500, 35}, -2, 1530, 465},
        TDerivedCase{"lower_opening_negative", {2100, 1018, 2, 20, 35}, 456, 2010, -15},
        TDerivedCase{"no_32_bit_wrap",
                     {2147483647, 2147483647, 4, 1, 1073741823},
                     -805306367,
                     0,
                     -1073741822}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
