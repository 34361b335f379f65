#include <gtest/gtest.h>

#include <vector>

#include "DoorPicture.h"
#include "RowName.h"
#include "SampleDoors.h"
#include "TestSurfaces.h"

namespace door {
namespace {

using doortest::kInitialDoor;
using doortest::TRecordingSurface;
using doortest::TRect;

std::vector<TRect> Draw(const TDoorSpec& spec, int width, int height) {
  TRecordingSurface surface(width, height);
  PaintDoorPicture(LayoutDoorPicture(spec, SectionW(spec), width, height), spec.Frames, surface);
  return surface.Rects;
}

TEST(LayoutDoorPicture, TallDoorIsGovernedByItsHeight) {
  const auto picture = LayoutDoorPicture(kInitialDoor, SectionW(kInitialDoor), 609, 617);
  EXPECT_EQ(picture.Scale, 617 * 0.8L / 2100);
  EXPECT_EQ(picture, (TDoorPicture{.Scale = picture.Scale,
                                   .Left = 60,
                                   .Top = 61,
                                   .MullionPx = 8,
                                   .HOBPx = 118,
                                   .SectionPx = 107,
                                   .DoorHPx = 494,
                                   .DoorWPx = 239}));
}

TEST(LayoutDoorPicture, WideDoorIsGovernedByItsWidth) {
  const TDoorSpec wide{
      .DoorH = 1000, .DoorW = 3000, .Frames = 3, .MullionHOB = 400, .MullionW = 50};
  const auto picture = LayoutDoorPicture(wide, SectionW(wide), 609, 617);
  EXPECT_EQ(picture.Scale, 609 * 0.8L / 3000);
  EXPECT_EQ(picture.MullionPx, 8);
  EXPECT_EQ(picture.HOBPx, 65);
  EXPECT_EQ(picture.SectionPx, 152);
}

TEST(LayoutDoorPicture, HalfPixelsRoundToEven) {
  // Scale 0.5 exactly: 5 units are 2.5 pixels, 7 are 3.5, 1 is 0.5.
  const TDoorSpec spec{.DoorH = 8, .DoorW = 8, .Frames = 1, .MullionHOB = 7, .MullionW = 1};
  const auto picture = LayoutDoorPicture(spec, 5, 5, 5);
  ASSERT_EQ(picture.Scale, 0.5L);
  EXPECT_EQ(picture.SectionPx, 2);
  EXPECT_EQ(picture.HOBPx, 4);
  EXPECT_EQ(picture.MullionPx, 0);
  EXPECT_EQ(picture.DoorWPx, 4);
}

TEST(LayoutDoorPicture, ScaleKeepsExtendedPrecision) {
  // 65 x Scale lies so close to 308.5 that a 64-bit double rounds it the
  // other way; the pixels must not depend on the platform's double.
  const TDoorSpec spec{.DoorH = 104, .DoorW = 100, .Frames = 1, .MullionHOB = 65, .MullionW = 5};
  EXPECT_EQ(LayoutDoorPicture(spec, SectionW(spec), 609, 617).HOBPx, 309);
}

TEST(LayoutDoorPicture, OriginTruncates) {
  const auto picture = LayoutDoorPicture(kInitialDoor, 456, 609, 9);
  EXPECT_EQ(picture.Left, 60);
  EXPECT_EQ(picture.Top, 0);
}

struct TPaintCase {
  const char* Name;
  TDoorSpec Spec;
  std::vector<TRect> Rects;
};

class PaintDoorPictureOrder : public ::testing::TestWithParam<TPaintCase> {};

TEST_P(PaintDoorPictureOrder, OutlineThenEachSectionUpperAndLower) {
  EXPECT_EQ(Draw(GetParam().Spec, 609, 617), GetParam().Rects);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, PaintDoorPictureOrder,
    ::testing::Values(TPaintCase{"initial_two_sections",
                                 kInitialDoor,
                                 {{60, 61, 299, 555},
                                  {68, 69, 175, 429},
                                  {68, 437, 175, 547},
                                  {183, 69, 290, 429},
                                  {183, 437, 290, 547}}},
                      TPaintCase{"four_sections",
                                 {2100, 1018, 4, 500, 35},
                                 {{60, 61, 299, 555},
                                  {68, 69, 117, 429},
                                  {68, 437, 117, 547},
                                  {125, 69, 174, 429},
                                  {125, 437, 174, 547},
                                  {182, 69, 231, 429},
                                  {182, 437, 231, 547},
                                  {239, 69, 288, 429},
                                  {239, 437, 288, 547}}},
                      TPaintCase{"one_section",
                                 {2100, 1018, 1, 500, 35},
                                 {{60, 61, 299, 555}, {68, 69, 291, 429}, {68, 437, 291, 547}}},
                      TPaintCase{"wide_door",
                                 {1000, 3000, 3, 400, 50},
                                 {{60, 61, 547, 223},
                                  {68, 69, 220, 150},
                                  {68, 158, 220, 215},
                                  {228, 69, 380, 150},
                                  {228, 158, 380, 215},
                                  {388, 69, 540, 150},
                                  {388, 158, 540, 215}}},
                      TPaintCase{"negative_section_has_zero_width",
                                 {2100, 100, 2, 500, 35},
                                 {{60, 61, 84, 555},
                                  {68, 69, 68, 429},
                                  {68, 437, 68, 547},
                                  {76, 69, 76, 429},
                                  {76, 437, 76, 547}}}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
