#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DrawingScale.h"
#include "RowName.h"
#include "Sheet.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

using doortest::FixedAdvanceMeasure;

const std::string kProgram = "Door Sketch 1.0.0";

TDrawingDetails Details(TUnit unit, std::int32_t stepsPerUnit, TPaper paper = TPaper::Letter) {
  TDrawingDetails details;
  details.Unit = unit;
  details.StepsPerUnit = stepsPerUnit;
  details.Paper = paper;
  return details;
}

// The step the details count in, and what it makes of points and of the
// title block's unit row.
struct TStepCase {
  const char* Name;
  TUnit Unit;
  std::int32_t StepsPerUnit;
  std::int32_t Counted;  // the steps per unit the details' lengths are in
  double PointsPerStep;
  const char* UnitRow;
};

class StepOf : public ::testing::TestWithParam<TStepCase> {};

TEST_P(StepOf, CountsPointsAndTitleRow) {
  const TStepCase& row = GetParam();
  const TDrawingDetails details = Details(row.Unit, row.StepsPerUnit);
  EXPECT_EQ(LengthFormatOf(details).StepsPerUnit, row.Counted);
  EXPECT_DOUBLE_EQ(PointsPerStep(details), row.PointsPerStep);
  const std::vector<TTitleRow> rows = TitleRows(details, "", false);
  const auto unitRow = std::find_if(rows.begin(), rows.end(),
                                    [](const TTitleRow& title) { return title.Label == "Unit"; });
  ASSERT_NE(unitRow, rows.end());
  EXPECT_EQ(unitRow->Value, row.UnitRow);
}

INSTANTIATE_TEST_SUITE_P(
    Details, StepOf,
    ::testing::Values(TStepCase{"whole_inches", TUnit::In, 1, 1, 72, "in"},
                      TStepCase{"sixteenths", TUnit::In, 16, 16, 4.5, "in, to 1/16"},
                      TStepCase{"thirty_seconds", TUnit::In, 32, 32, 2.25, "in, to 1/32"},
                      TStepCase{"halves", TUnit::In, 2, 2, 36, "in, to 1/2"},
                      TStepCase{"inches_in_a_step_not_offered", TUnit::In, 3, 1, 72, "in"},
                      TStepCase{"inches_in_a_negative_step", TUnit::In, -16, 1, 72, "in"},
                      TStepCase{"millimetres_stay_whole", TUnit::Mm, 16, 1, 72 / 25.4, "mm"},
                      TStepCase{"no_unit_stays_whole", TUnit::None, 16, 1, 0, "none"}),
    doortest::TRowName{});

TEST(InchScales, ArchitecturalThenDoublingPastAnyDoor) {
  const std::vector<std::int64_t>& scales = StandardScales(TUnit::In);
  ASSERT_GT(scales.size(), 10u);
  EXPECT_EQ(std::vector<std::int64_t>(scales.begin(), scales.begin() + 10),
            (std::vector<std::int64_t>{1, 2, 4, 8, 12, 16, 24, 48, 96, 192}));
  for (std::size_t i = 9; i < scales.size(); ++i) EXPECT_EQ(scales[i], 2 * scales[i - 1]);
  EXPECT_GE(scales.back(), 1'000'000'000'000'000);
  for (const TUnit unit : {TUnit::None, TUnit::Mm, TUnit::Cm, TUnit::M}) {
    EXPECT_EQ(&StandardScales(unit), &StandardScales()) << UnitText(unit);
  }
}

struct TScaleTextCase {
  const char* Name;
  std::int64_t Denominator;
  TUnit Unit;
  const char* Text;
};

class ScaleTextOf : public ::testing::TestWithParam<TScaleTextCase> {};

TEST_P(ScaleTextOf, InchScalesSayInchesToTheFoot) {
  const TScaleTextCase& row = GetParam();
  EXPECT_EQ(ScaleText(row.Denominator, row.Unit, "Letter"), row.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaleTextOf,
    ::testing::Values(
        TScaleTextCase{"full_size", 1, TUnit::In, "1:1 (12\" = 1'-0\") on Letter"},
        TScaleTextCase{"half_size", 2, TUnit::In, "1:2 (6\" = 1'-0\") on Letter"},
        TScaleTextCase{"three_inch", 4, TUnit::In, "1:4 (3\" = 1'-0\") on Letter"},
        TScaleTextCase{"inch_and_a_half", 8, TUnit::In, "1:8 (1 1/2\" = 1'-0\") on Letter"},
        TScaleTextCase{"inch", 12, TUnit::In, "1:12 (1\" = 1'-0\") on Letter"},
        TScaleTextCase{"three_quarter", 16, TUnit::In, "1:16 (3/4\" = 1'-0\") on Letter"},
        TScaleTextCase{"half_inch", 24, TUnit::In, "1:24 (1/2\" = 1'-0\") on Letter"},
        TScaleTextCase{"quarter_inch", 48, TUnit::In, "1:48 (1/4\" = 1'-0\") on Letter"},
        TScaleTextCase{"eighth_inch", 96, TUnit::In, "1:96 (1/8\" = 1'-0\") on Letter"},
        TScaleTextCase{"beyond_the_architectural", 192, TUnit::In, "1:192 on Letter"},
        TScaleTextCase{"inches_not_to_scale", 0, TUnit::In, "Not to scale"},
        TScaleTextCase{"metric_twelve_has_no_feet", 12, TUnit::Mm, "1:12 on Letter"},
        TScaleTextCase{"metric_as_before", 20, TUnit::Cm, "1:20 on Letter"}),
    doortest::TRowName{});

// Read back, the inches in each bracket are 12/n: a foot drawn at 1:n.
TEST(InchScales, InchesToTheFootAreTwelveOverTheDenominator) {
  constexpr TLengthFormat kThirtySeconds{32};
  for (const std::int64_t n : StandardScales(TUnit::In)) {
    const std::string text = ScaleText(n, TUnit::In, "A4");
    const std::size_t open = text.find('(');
    if (n > 96) {
      EXPECT_EQ(open, std::string::npos) << text;
      continue;
    }
    ASSERT_NE(open, std::string::npos) << text;
    const std::string inches = text.substr(open + 1, text.find('"') - open - 1);
    const TLengthRead read = ReadLength(inches, kThirtySeconds);
    ASSERT_TRUE(read.Steps) << text;
    EXPECT_EQ(*read.Steps * n, 12 * kThirtySeconds.StepsPerUnit) << text;
  }
}

// An 80 x 32 inch door, two sections, 2 inch members, the mullion 36 up,
// counted in `stepsPerUnit`.
TDoorSpec InchDoor(std::int32_t stepsPerUnit) {
  return {.DoorH = 80 * stepsPerUnit,
          .DoorW = 32 * stepsPerUnit,
          .Frames = 2,
          .MullionHOB = 36 * stepsPerUnit,
          .MullionW = 2 * stepsPerUnit};
}

std::string TitleValue(const TSheet& sheet, const std::string& label) {
  const auto& texts = sheet.TitleBlock.Texts;
  const auto at = std::find_if(texts.begin(), texts.end(),
                               [&](const TSheetText& text) { return text.Text == label; });
  return at == texts.end() ? "" : (at + 1)->Text;
}

// Counted in whole inches or in any finer step, a door is the same size
// on paper, at the largest inch scale at which it fits: 80 inches is 480
// points at 1:12, inside Letter's 707 between the margins; at 1:8 it
// would be 720.
TEST(InchSheet, TheStepChangesNeitherTheScaleNorTheDrawnSize) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  for (const std::int32_t per : kAllSteps) {
    const TDoorSpec spec = InchDoor(per);
    const TSheet sheet = LayoutSheet(spec, Details(TUnit::In, per), kProgram, measure);
    EXPECT_EQ(sheet.ScaleDenominator, 12) << per;
    EXPECT_DOUBLE_EQ(sheet.Scale, 72.0 / per / 12) << per;
    const TPageRect& outline = sheet.Drawing.Rects.front();
    EXPECT_NEAR(outline.Y2 - outline.Y1, 80 * 72 / 12.0, 1e-6) << per;
    EXPECT_NEAR(outline.X2 - outline.X1, 32 * 72 / 12.0, 1e-6) << per;
    EXPECT_EQ(TitleValue(sheet, "Scale"), "1:12 (1\" = 1'-0\") on Letter") << per;
    EXPECT_EQ(TitleValue(sheet, "Unit"), per == 1 ? "in" : "in, to " + StepText(per));
  }
}

// The smallest and the largest doors the checks let through, in
// thirty-seconds, on every paper: no text overlaps, and a scale is found.
TEST(InchSheet, ExtremeDoorsInThirtySecondsFitWithoutOverlaps) {
  const TTextMeasure measure = FixedAdvanceMeasure();
  const std::vector<TDoorSpec> doors = {
      {.DoorH = 3, .DoorW = 1, .Frames = 4, .MullionHOB = 1, .MullionW = 1},
      {.DoorH = 2147483647,
       .DoorW = 2147483647,
       .Frames = 4,
       .MullionHOB = 1,
       .MullionW = 1073741823}};
  for (const TDoorSpec& spec : doors) {
    for (const TPaper paper : kAllPapers) {
      const TSheet sheet = LayoutSheet(spec, Details(TUnit::In, 32, paper), kProgram, measure);
      const std::vector<std::string> faults = doortest::SheetFaults(sheet, measure);
      EXPECT_TRUE(faults.empty()) << spec.DoorH << " on " << PaperName(paper) << ": "
                                  << ::testing::PrintToString(faults);
      const std::vector<std::int64_t>& scales = StandardScales(TUnit::In);
      EXPECT_NE(std::find(scales.begin(), scales.end(), sheet.ScaleDenominator), scales.end());
    }
  }
}

}  // namespace
}  // namespace door
