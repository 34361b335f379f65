#include <gtest/gtest.h>

#include "DoorSummary.h"
#include "RowName.h"

namespace door {
namespace {

struct TSummaryCase {
  const char* Name;
  TDoorSpec Spec;
  TDoorSummary Lines;
};

class Summary : public ::testing::TestWithParam<TSummaryCase> {};

TEST_P(Summary, FourLinesExactly) {
  EXPECT_EQ(DoorSummaryLines(GetParam().Spec), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Specs, Summary,
    ::testing::Values(
        TSummaryCase{"two_sections",
                     {2100, 1018, 2, 500, 35},
                     {"Door dimensions: 1018 W x 2100 H with 2 sections", "Mullion width is 35",
                      "Upper Section openings: 456 W x 1530 H  ",
                      "Lower Section openings: 456 W x 465 H  "}},
        TSummaryCase{
            "one_section_has_no_plural_ending",
            {2100, 1018, 1, 500, 35},
            {"Door dimensions: 1018 W x 2100 H with 1 sections", "Mullion width is 35",
             "Upper Section opening: 948 W x 1530 H  ", "Lower Section opening: 948 W x 465 H  "}},
        TSummaryCase{"four_sections",
                     {2100, 1018, 4, 500, 35},
                     {"Door dimensions: 1018 W x 2100 H with 4 sections", "Mullion width is 35",
                      "Upper Section openings: 210 W x 1530 H  ",
                      "Lower Section openings: 210 W x 465 H  "}},
        TSummaryCase{
            "negative_values_as_computed",
            {2100, 100, 2, 20, 35},
            {"Door dimensions: 100 W x 2100 H with 2 sections", "Mullion width is 35",
             "Upper Section openings: -2 W x 2010 H  ", "Lower Section openings: -2 W x -15 H  "}},
        TSummaryCase{"widest_numbers_fit",
                     {2147483647, 2147483647, 4, 1, 1073741823},
                     {"Door dimensions: 2147483647 W x 2147483647 H with 4 sections",
                      "Mullion width is 1073741823", "Upper Section openings: -805306367 W x 0 H  ",
                      "Lower Section openings: -805306367 W x -1073741822 H  "}}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
