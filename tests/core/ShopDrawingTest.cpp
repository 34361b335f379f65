/*
 * Checks the drawing MakeShopDrawing derives from a door, before any scale or paper comes in: its
 * rectangles, its chains of dimensions and the note on the remainder. Two doors are compared with
 * figures written out in full; the other tests check rules over more doors, such as chains that
 * add up to the totals and rectangles equal to those PaintDoorPicture paints. Doors with negative
 * openings are included throughout, because the drawing keeps such sizes as they are.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CutList.h"
#include "DoorPicture.h"
#include "RowName.h"
#include "SampleDoors.h"
#include "ShopDrawing.h"
#include "TestSurfaces.h"

namespace door {
namespace {

using enum TSide;

using doortest::kFourSections;
using doortest::kInitialDoor;
using doortest::kMullionInBorder;

// A single opening takes the whole width between the stiles, 1018 - 2 x 35 = 948, so nothing is
// left over and there is no note.
constexpr TDoorSpec kOneSection{
    .DoorH = 2100, .DoorW = 1018, .Frames = 1, .MullionHOB = 500, .MullionW = 35};
// Sections of -12: the openings reach out of the door on the left.
constexpr TDoorSpec kOpeningsOutside{
    .DoorH = 100, .DoorW = 1, .Frames = 4, .MullionHOB = 50, .MullionW = 10};
constexpr TDoorSpec kHuge = doortest::kLargestDoor;

struct TDrawingCase {
  const char* Name;
  TDoorSpec Spec;
  // The outline first, then for each section from left to right its upper and its lower opening,
  // as left, top, right and bottom. Y runs down from the top of the door.
  std::vector<TUnitRect> Rects;
  // Each entry gives side, group, from, to, value and printed text. Group 0 is the chain next to
  // the door and higher groups lie further out. The chain on the left is listed from the bottom
  // up, so its first entry has the largest coordinates.
  std::vector<TDimension> Dimensions;
};

class ShopDrawingOf : public ::testing::TestWithParam<TDrawingCase> {};

TEST_P(ShopDrawingOf, RectanglesAndDimensionsInTheDoorsUnits) {
  const TShopDrawing drawing = MakeShopDrawing(GetParam().Spec);
  // Vectors compare in order, so a changed sequence fails too. An opening turned inside out is
  // kept, neither dropped nor swapped: with the mullion 20 above the base, the lower opening runs
  // from 2080 to 2065 and counts as 20 - 35 = -15.
  EXPECT_EQ(drawing.Rects, GetParam().Rects);
  EXPECT_EQ(drawing.Dimensions, GetParam().Dimensions);
}

// Every member and opening in a chain below and to the left, the right
// stile as wide as the picture draws it, the totals outside.
INSTANTIATE_TEST_SUITE_P(Doors, ShopDrawingOf,
                         ::testing::Values(TDrawingCase{"initial_door",
                                                        kInitialDoor,
                                                        {{0, 0, 1018, 2100},
                                                         {35, 35, 491, 1565},
                                                         {35, 1600, 491, 2065},
                                                         {526, 35, 982, 1565},
                                                         {526, 1600, 982, 2065}},
                                                        {{Bottom, 0, 0, 35, 35, "35"},
                                                         {Bottom, 0, 35, 491, 456, "456"},
                                                         {Bottom, 0, 491, 526, 35, "35"},
                                                         {Bottom, 0, 526, 982, 456, "456"},
                                                         {Bottom, 0, 982, 1018, 36, "36"},
                                                         {Bottom, 1, 0, 1018, 1018, "1018"},
                                                         {Left, 0, 2065, 2100, 35, "35"},
                                                         {Left, 0, 1600, 2065, 465, "465"},
                                                         {Left, 0, 1565, 1600, 35, "35"},
                                                         {Left, 0, 35, 1565, 1530, "1530"},
                                                         {Left, 0, 0, 35, 35, "35"},
                                                         {Left, 1, 1600, 2100, 500, "500"},
                                                         {Left, 2, 0, 2100, 2100, "2100"}}},
                                           TDrawingCase{"mullion_inside_the_bottom_border",
                                                        kMullionInBorder,
                                                        {{0, 0, 1018, 2100},
                                                         {35, 35, 491, 2045},
                                                         {35, 2080, 491, 2065},
                                                         {526, 35, 982, 2045},
                                                         {526, 2080, 982, 2065}},
                                                        {{Bottom, 0, 0, 35, 35, "35"},
                                                         {Bottom, 0, 35, 491, 456, "456"},
                                                         {Bottom, 0, 491, 526, 35, "35"},
                                                         {Bottom, 0, 526, 982, 456, "456"},
                                                         {Bottom, 0, 982, 1018, 36, "36"},
                                                         {Bottom, 1, 0, 1018, 1018, "1018"},
                                                         {Left, 0, 2065, 2100, 35, "35"},
                                                         {Left, 0, 2080, 2065, -15, "-15"},
                                                         {Left, 0, 2045, 2080, 35, "35"},
                                                         {Left, 0, 35, 2045, 2010, "2010"},
                                                         {Left, 0, 0, 35, 35, "35"},
                                                         {Left, 1, 2080, 2100, 20, "20"},
                                                         {Left, 2, 0, 2100, 2100, "2100"}}}),
                         doortest::TRowName{});

// The chains add up, end to end, to the totals outside them, on every door
// the checks let through.
TEST(ShopDrawing, ChainsAreContinuousAndSumToTheTotals) {
  for (const TDoorSpec& spec :
       {kInitialDoor, kFourSections, kOneSection, kMullionInBorder, kOpeningsOutside, kHuge}) {
    const TShopDrawing drawing = MakeShopDrawing(spec);
    for (const TSide side : {Bottom, Left}) {
      std::int64_t sum = 0;
      std::vector<TDimension> chain;
      std::optional<TDimension> total;
      for (const TDimension& dimension : drawing.Dimensions) {
        if (dimension.Side != side) continue;
        // Only the innermost chain is summed. The height of the mullion in group 1 on the left
        // spans parts already in the chain and would count them twice.
        if (dimension.Group == 0) chain.push_back(dimension);
        // Overwritten by each dimension of the side, so the total must stay the last one listed
        // for it.
        total = dimension;  // the last of a side is its total
      }
      for (std::size_t i = 0; i < chain.size(); ++i) {
        // Negative openings are added with their sign. The door 1 wide gives 10 - 12 + 10 - 12 +
        // 10 - 12 + 10 - 12 + 9 = 1.
        sum += chain[i].Value;
        if (i == 0) continue;
        // Below, left to right; beside, bottom to top.
        if (side == Bottom) {
          EXPECT_EQ(chain[i].From, chain[i - 1].To);
        } else {
          // The chain climbs while Y grows downwards, so each entry ends where the one before
          // began: 2065 to 2100 is followed by 1600 to 2065.
          EXPECT_EQ(chain[i].To, chain[i - 1].From);
        }
      }
      ASSERT_TRUE(total.has_value());
      EXPECT_EQ(sum, total->Value) << spec.DoorW << " x " << spec.DoorH;
      EXPECT_EQ(total->Value, side == Bottom ? spec.DoorW : spec.DoorH);
    }
    // The bottom chain comes first in the list and has 2 x Frames + 1 entries: two stiles, the
    // openings and the mullions between them. Index 2 x Frames is therefore the right stile; with
    // two sections that is entry 4, from 982 to 1018, or 36.
    EXPECT_EQ(drawing.Dimensions[static_cast<std::size_t>(2 * spec.Frames)].Value,
              RightStileW(spec));
  }
}

struct TRemainderCase {
  const char* Name;
  TDoorSpec Spec;
  // Empty when the width divides evenly, since the right stile is then as wide as the left.
  std::optional<std::string> Note;
};

class RemainderNoteOf : public ::testing::TestWithParam<TRemainderCase> {};

TEST_P(RemainderNoteOf, SaysWhereTheRemainderWent) {
  EXPECT_EQ(RemainderNote(GetParam().Spec), GetParam().Note);
  // The drawing must carry the same note as the function gives, including none at all.
  EXPECT_EQ(MakeShopDrawing(GetParam().Spec).RemainderNote, GetParam().Note);
}

// In largest_width, 2147483647 - 5 x 1 = 2147483642 is shared by four openings of 536870910 each;
// the 2 left over widen the right stile from 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Doors, RemainderNoteOf,
    ::testing::Values(
        TRemainderCase{"four_sections", kFourSections,
                       "Right stile 38: 35 + 3 left over by dividing the width into 4 openings"},
        TRemainderCase{"two_sections", kInitialDoor,
                       "Right stile 36: 35 + 1 left over by dividing the width into 2 openings"},
        TRemainderCase{"one_section_divides_evenly", kOneSection, std::nullopt},
        // -5 into 2 truncates to -2, leaving -1: the stile is narrower.
        TRemainderCase{
            "negative_openings",
            {.DoorH = 2100, .DoorW = 100, .Frames = 2, .MullionHOB = 500, .MullionW = 35},
            "Right stile 34: 35 - 1 short by dividing the width into 2 openings"},
        TRemainderCase{
            "largest_width",
            {.DoorH = 100, .DoorW = 2147483647, .Frames = 4, .MullionHOB = 10, .MullionW = 1},
            "Right stile 3: 1 + 2 left over by dividing the width into 4 openings"},
        TRemainderCase{"largest_values_divide_evenly", kHuge, std::nullopt}),
    doortest::TRowName{});

struct TNamedDoor {
  // Only printed when a comparison fails and never used as a test's name, so blanks are allowed
  // here.
  const char* Name;
  TDoorSpec Spec;
};

// The picture's own geometry at one pixel per unit, placed at the origin,
// must give the same rectangles: the drawing is the picture, unscaled.
// (Not the largest door: its pixel sizes would not fit the picture's
// 32 bits.)
TEST(ShopDrawing, RectanglesAreThePicturesAtUnitScale) {
  for (const TNamedDoor& door : {TNamedDoor{"initial", kInitialDoor},
                                 {"one section", kOneSection},
                                 {"four sections", kFourSections},
                                 {"mullion in border", kMullionInBorder},
                                 {"openings outside", kOpeningsOutside}}) {
    const TDoorSpec& spec = door.Spec;
    // Filled in by hand, so that no fitting or rounding comes between the door and its pixels:
    // each pixel size is the door's own number. The section's width is cast to 32 bits, which
    // these doors fit, with 948 for one section and -12 for the openings outside.
    const TDoorPicture unscaled{.Scale = 1,
                                .MullionPx = spec.MullionW,
                                .HOBPx = spec.MullionHOB,
                                .SectionPx = static_cast<std::int32_t>(SectionW(spec)),
                                .DoorHPx = spec.DoorH,
                                .DoorWPx = spec.DoorW};
    // The surface is exactly as large as the door, which leaves no margin to shift the picture
    // from the origin.
    doortest::TRecordingSurface surface(spec.DoorW, spec.DoorH);
    PaintDoorPicture(unscaled, spec.Frames, surface);
    std::vector<TUnitRect> expected;
    for (const doortest::TRect& rect : surface.Rects) {
      // Keeps the order of painting, so the picture must paint its rectangles in the same sequence
      // in which the drawing lists them.
      expected.push_back({rect.X1, rect.Y1, rect.X2, rect.Y2});
    }
    EXPECT_EQ(MakeShopDrawing(spec).Rects, expected) << door.Name;
  }
}

}  // namespace
}  // namespace door
