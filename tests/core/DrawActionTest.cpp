#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DoorPicture.h"
#include "DrawAction.h"
#include "TestSurfaces.h"

namespace door {
namespace {

using doortest::TLines;
using doortest::TOwnedRaster;
using doortest::TRecordingSurface;

const std::vector<std::string> kDescription{"An exercise to draw doors"};
const TDoorFieldTexts kInitialDoor{"35", "500", "1018", "2100"};

// One press against a surface, with the calls it made recorded.
struct TPress {
  std::vector<std::string> Messages;
  std::vector<std::string> Calls;  // surface requests and messages, in order
  TLines Lines;
  bool Drew = false;

  TPress() { Lines.Lines = kDescription; }

  void Run(const TDoorFieldTexts& texts, int index, TPictureSurface& surface) {
    const std::optional<TDoorSpec> drawn = RunDrawAction(
        texts, index,
        [&]() -> TPictureSurface& {
          Calls.emplace_back("surface");
          return surface;
        },
        [&](std::string_view message) {
          Calls.emplace_back(message);
          Messages.emplace_back(message);
        },
        Lines);
    Drew = drawn.has_value();
  }
};

TEST(DrawAction, InitialValuesDrawTheDoorAndReplaceTheLines) {
  TRecordingSurface surface(609, 617);
  TPress press;
  press.Run(kInitialDoor, 1, surface);
  EXPECT_TRUE(press.Drew);
  EXPECT_TRUE(press.Messages.empty());
  EXPECT_EQ(surface.Rects.size(), 5U);
  EXPECT_EQ(press.Lines.Lines, (std::vector<std::string>{
                                   "Door dimensions: 1018 W x 2100 H with 2 sections",
                                   "Mullion width is 35",
                                   "Upper Section openings: 456 W x 1530 H  ",
                                   "Lower Section openings: 456 W x 465 H  ",
                               }));
}

TEST(DrawAction, FailedPressAsksForTheSurfaceFirstAndTouchesNothing) {
  TOwnedRaster raster(60, 60);
  raster.Surface.Rectangle(5, 5, 20, 20);
  const auto before = raster.Pixels;
  TPress press;
  press.Run({"", "500", "", "2100"}, 1, raster.Surface);
  EXPECT_FALSE(press.Drew);
  EXPECT_EQ(press.Calls,
            (std::vector<std::string>{"surface", "Invalid Mullion Width", "Invalid Door Width"}));
  EXPECT_EQ(press.Lines.Lines, kDescription);
  EXPECT_EQ(raster.Pixels, before);
}

TEST(DrawAction, PressPaintsTheRasterAsTheLayoutSays) {
  TOwnedRaster pressed(609, 617), expected(609, 617);
  TPress press;
  press.Run(kInitialDoor, 3, pressed.Surface);

  const TDoorSpec spec{2100, 1018, 4, 500, 35};
  PaintDoorPicture(LayoutDoorPicture(spec, SectionW(spec), 609, 617), 4, expected.Surface);
  EXPECT_EQ(pressed.Pixels, expected.Pixels);
  // Spot checks against the known geometry: outline corners, an opening's corner.
  const auto at = [&](int x, int y) {
    return pressed.Pixels[static_cast<std::size_t>(y * 609 + x)];
  };
  EXPECT_EQ(at(60, 61), TRasterSurface::kBlack);
  EXPECT_EQ(at(298, 554), TRasterSurface::kBlack);
  EXPECT_EQ(at(299, 554), TRasterSurface::kWhite);
  EXPECT_EQ(at(68, 69), TRasterSurface::kBlack);
  EXPECT_EQ(at(67, 70), TRasterSurface::kWhite);
}

TEST(DrawAction, SecondPressLeavesTheEarlierOutlineVisibleBelow) {
  TOwnedRaster raster(609, 617);
  TPress press;
  press.Run(kInitialDoor, 1, raster.Surface);                       // tall: outline down to y 554
  press.Run({"50", "400", "3000", "1000"}, 2, raster.Surface);  // wide: outline down to y 222
  EXPECT_TRUE(press.Drew);
  const auto at = [&](int x, int y) {
    return raster.Pixels[static_cast<std::size_t>(y * 609 + x)];
  };
  EXPECT_EQ(at(60, 400), TRasterSurface::kBlack);   // left edge of the first door
  EXPECT_EQ(at(100, 554), TRasterSurface::kBlack);  // its bottom edge
  EXPECT_EQ(at(400, 222), TRasterSurface::kBlack);  // bottom edge of the second door
  EXPECT_EQ(at(400, 100), TRasterSurface::kWhite);  // inside an opening of the second door
  EXPECT_EQ(press.Lines.Lines.front(), "Door dimensions: 3000 W x 1000 H with 3 sections");
}

TEST(DrawAction, LargestValidDoorDrawsWithinTheSurface) {
  TRecordingSurface surface(609, 617);
  TPress press;
  press.Run({"1073741823", "1", "2147483647", "2147483647"}, 3, surface);
  ASSERT_TRUE(press.Drew);
  EXPECT_EQ(press.Lines.Lines[3], "Lower Section openings: -805306367 W x -1073741822 H  ");
  for (const auto& r : surface.Rects) {
    for (int v : {r.X1, r.X2}) EXPECT_TRUE(v >= -609 && v <= 2 * 609) << v;
    for (int v : {r.Y1, r.Y2}) EXPECT_TRUE(v >= -617 && v <= 2 * 617) << v;
  }
}

}  // namespace
}  // namespace door
