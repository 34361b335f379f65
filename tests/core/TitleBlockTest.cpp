// The title block's Unit row as the sheet shows it: the unit, the step
// when it is finer than the unit, and "none" for a door in no unit.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RowName.h"
#include "SampleDoors.h"
#include "Sheet.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

// A row's value as it reads: the lines right of the labels under the
// label's row, joined by blanks; empty when the row shows nothing.
std::string ValueOf(const TTitleBlock& block, const std::string& label) {
  const double labelsEnd = block.Texts.front().Box.Right();
  std::string value;
  bool in = false;
  for (const TSheetText& text : block.Texts) {
    if (text.Box.X < labelsEnd) {
      in = text.Text == label;
    } else if (in) {
      value += (value.empty() ? "" : " ") + text.Text;
    }
  }
  return value;
}

struct TUnitRowCase {
  const char* Name;
  TUnit Unit;
  std::int32_t StepsPerUnit;
  std::string Shown;
};

class UnitRow : public ::testing::TestWithParam<TUnitRowCase> {};

TEST_P(UnitRow, SaysTheUnitOrNone) {
  const TUnitRowCase& row = GetParam();
  TDrawingDetails details;
  details.Unit = row.Unit;
  details.StepsPerUnit = row.StepsPerUnit;
  const TSheet sheet = LayoutSheet(doortest::kInitialDoor, details, "Door Sketch 1.0.0",
                                   doortest::FixedAdvanceMeasure());
  EXPECT_EQ(ValueOf(sheet.TitleBlock, "Unit"), row.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Units, UnitRow,
    ::testing::Values(TUnitRowCase{"no_unit", TUnit::None, 1, "none"},
                      TUnitRowCase{"no_unit_ignores_steps", TUnit::None, 16, "none"},
                      TUnitRowCase{"mm", TUnit::Mm, 1, "mm"},
                      TUnitRowCase{"metric_ignores_steps", TUnit::Mm, 16, "mm"},
                      TUnitRowCase{"whole_inches", TUnit::In, 1, "in"},
                      TUnitRowCase{"sixteenths_of_an_inch", TUnit::In, 16, "in, to 1/16"}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
