#include <gtest/gtest.h>

#include "ExportName.h"
#include "RowName.h"

namespace door {
namespace {

TEST(ExportFileStem, CarriesWidthHeightAndSections) {
  EXPECT_EQ(ExportFileStem({.DoorH = 2100, .DoorW = 1018, .Frames = 2}), "door-1018x2100-2");
  EXPECT_EQ(ExportFileStem({.DoorH = 2147483647, .DoorW = 1, .Frames = 4}), "door-1x2147483647-4");
}

struct TTargetCase {
  const char* Name;
  const char* Typed;
  TExportFormat Chosen;
  TExportTarget Target;
};

class ExportTargetOfName : public ::testing::TestWithParam<TTargetCase> {};

TEST_P(ExportTargetOfName, ExtensionPicksOrIsAdded) {
  EXPECT_EQ(ExportTarget(GetParam().Typed, GetParam().Chosen), GetParam().Target);
}

using enum TExportFormat;

INSTANTIATE_TEST_SUITE_P(
    Names, ExportTargetOfName,
    ::testing::Values(
        TTargetCase{"extension_of_the_chosen_type", "door.pdf", Pdf, {"door.pdf", Pdf}},
        TTargetCase{"extension_overrides_the_chosen_type", "door.svg", Png, {"door.svg", Svg}},
        TTargetCase{"extension_in_capitals", "/tmp/DOOR.PNG", Pdf, {"/tmp/DOOR.PNG", Png}},
        TTargetCase{"no_extension_gets_the_chosen_one", "/tmp/door", Svg, {"/tmp/door.svg", Svg}},
        TTargetCase{"dot_in_a_folder_is_no_extension",
                    "/tmp/a.pdf/door",
                    Png,
                    {"/tmp/a.pdf/door.png", Png}},
        TTargetCase{
            "other_extension_gets_the_chosen_one_too", "door.v2", Pdf, {"door.v2.pdf", Pdf}},
        TTargetCase{"trailing_dot", "door.", Png, {"door.png", Png}}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
