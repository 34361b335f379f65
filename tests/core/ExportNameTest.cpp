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
        TTargetCase{"trailing_dot", "door.", Png, {"door.png", Png}},
        TTargetCase{"csv_extension_writes_the_cut_list", "cuts.CSV", Pdf, {"cuts.CSV", Csv}},
        TTargetCase{"cut_list_chosen", "/tmp/door", Csv, {"/tmp/door.csv", Csv}}),
    doortest::TRowName{});

struct TTypedCase {
  const char* Name;
  const char* Returned;
  TExportFormat Chosen;
  const char* Typed;
};

class NameAsTypedOf : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(NameAsTypedOf, AddedExtensionTakenOff) {
  EXPECT_EQ(NameAsTyped(GetParam().Returned, GetParam().Chosen), GetParam().Typed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameAsTypedOf,
    ::testing::Values(
        TTypedCase{"svg_with_pdf_added", "C:/plans/plan.svg.pdf", Pdf, "C:/plans/plan.svg"},
        TTypedCase{"pdf_with_png_added", "plan.pdf.png", Png, "plan.pdf"},
        TTypedCase{"in_capitals", "PLAN.SVG.Pdf", Pdf, "PLAN.SVG"},
        TTypedCase{"one_extension_only", "plan.pdf", Pdf, "plan.pdf"},
        TTypedCase{"no_extension", "plan", Svg, "plan"},
        TTypedCase{"same_extension_twice", "plan.pdf.pdf", Pdf, "plan.pdf.pdf"},
        TTypedCase{"last_is_not_the_chosen_type", "plan.svg.png", Pdf, "plan.svg.png"},
        TTypedCase{"other_extension_before", "door.v2.pdf", Pdf, "door.v2.pdf"},
        TTypedCase{"extension_of_a_folder", "a.svg/plan.pdf", Pdf, "a.svg/plan.pdf"}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
