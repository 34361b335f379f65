// The rows of a sheet's dimensions: a chain's values in the first row out
// from the door, each further group's one row further, and neighbouring
// rows 1.7 text heights apart, close enough to read as one chain and far
// enough that no value touches the next row's line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RowName.h"
#include "SampleDoors.h"
#include "Sheet.h"
#include "SheetOverlaps.h"

namespace door {
namespace {

// Where the values of one side's rows lie across that side, outward first
// to last: across is y below the door and x to its left.
std::vector<double> RowsAcross(const TDimensionLayout& layout, bool left) {
  std::vector<double> rows;
  for (const TSheetText& value : layout.Values) {
    if (value.Vertical != left) continue;
    const double across = left ? -value.Box.X : value.Box.Y;
    const bool known = std::any_of(rows.begin(), rows.end(),
                                   [&](double row) { return std::abs(row - across) < 1e-6; });
    if (!known) rows.push_back(across);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

struct TRowsCase {
  const char* Name;
  TDoorSpec Spec;
  std::size_t BottomRows, LeftRows;
};

class DimensionRows : public ::testing::TestWithParam<TRowsCase> {};

TEST_P(DimensionRows, NeighbouringRowsAreOnePointSevenTextHeightsApart) {
  const TTextMeasure measure = doortest::FixedAdvanceMeasure();
  TDrawingDetails details;
  details.Unit = TUnit::Mm;
  const TSheet sheet = LayoutSheet(GetParam().Spec, details, "Door Sketch 1.0.0", measure);
  const double step = 1.7 * measure.Height(kSheetTextSize);
  for (const bool left : {false, true}) {
    const std::vector<double> rows = RowsAcross(sheet.Drawing, left);
    EXPECT_EQ(rows.size(), left ? GetParam().LeftRows : GetParam().BottomRows)
        << (left ? "left" : "below") << ": " << ::testing::PrintToString(rows);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_NEAR(rows[i] - rows[i - 1], step, 1e-6)
          << (left ? "left" : "below") << ", rows " << i - 1 << " and " << i;
    }
  }
}

// Below: the chain of members and openings, the row of the members too
// narrow for their values (the mullions'), then the overall width. Left:
// the same two, the mullion's height above the base, the overall height.
INSTANTIATE_TEST_SUITE_P(Doors, DimensionRows,
                         ::testing::Values(TRowsCase{"initial_door", doortest::kInitialDoor, 3, 4},
                                           TRowsCase{"four_sections", doortest::kFourSections, 3,
                                                     4},
                                           TRowsCase{"wide_door", doortest::kWideDoor, 3, 4}),
                         doortest::TRowName{});

}  // namespace
}  // namespace door
