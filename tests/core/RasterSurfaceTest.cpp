#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RasterSurface.h"
#include "RowName.h"
#include "TestSurfaces.h"

namespace door {
namespace {

using doortest::TOwnedRaster;
using Rows = std::vector<std::string>;

TEST(RasterSurface, StartsAllWhite) {
  std::vector<std::uint32_t> pixels(12, 0x12345678);
  TRasterSurface surface(pixels.data(), 3, 4, 3);
  EXPECT_EQ(pixels, std::vector<std::uint32_t>(12, TRasterSurface::kWhite));
}

TEST(RasterSurface, OutlineCoversX1ToX2MinusOne) {
  TOwnedRaster raster(12, 10);
  raster.Surface.Rectangle(1, 1, 11, 9);
  raster.Surface.Rectangle(3, 3, 6, 6);
  EXPECT_EQ(raster.Rows(), (Rows{
                               "............",
                               ".##########.",
                               ".#........#.",
                               ".#.###....#.",
                               ".#.#.#....#.",
                               ".#.###....#.",
                               ".#........#.",
                               ".#........#.",
                               ".##########.",
                               "............",
                           }));
}

TEST(RasterSurface, InsideIsFilledWhiteOverEarlierDrawing) {
  TOwnedRaster raster(8, 6);
  raster.Surface.Rectangle(0, 0, 8, 6);
  raster.Surface.Rectangle(2, 1, 6, 5);  // inside blanks the region it covers
  raster.Surface.Rectangle(0, 0, 4, 3);  // but nothing outside its outline
  EXPECT_EQ(raster.Rows(), (Rows{
                               "########",
                               "#..###.#",
                               "####.#.#",
                               "#.#..#.#",
                               "#.####.#",
                               "########",
                           }));
}

TEST(RasterSurface, ReversedCornersDrawTheSameRectangle) {
  TOwnedRaster forward(6, 5), reversed(6, 5), mixed(6, 5);
  forward.Surface.Rectangle(1, 1, 5, 4);
  reversed.Surface.Rectangle(5, 4, 1, 1);
  mixed.Surface.Rectangle(5, 1, 1, 4);
  EXPECT_EQ(reversed.Rows(), forward.Rows());
  EXPECT_EQ(mixed.Rows(), forward.Rows());
}

TEST(RasterSurface, ThinRectangles) {
  TOwnedRaster raster(6, 4);
  raster.Surface.Rectangle(1, 1, 1, 3);  // zero width: nothing
  raster.Surface.Rectangle(2, 2, 5, 2);  // zero height: nothing
  raster.Surface.Rectangle(3, 0, 4, 3);  // one wide: all outline
  raster.Surface.Rectangle(0, 3, 6, 4);  // one high: all outline
  EXPECT_EQ(raster.Rows(), (Rows{
                               "...#..",
                               "...#..",
                               "...#..",
                               "######",
                           }));
}

TEST(RasterSurface, ClipsToTheBufferWithoutMovingTheOutline) {
  TOwnedRaster raster(5, 4);
  raster.Surface.Rectangle(-2, -2, 3, 3);
  raster.Surface.Rectangle(3, 1, 100000, 100000);
  EXPECT_EQ(raster.Rows(), (Rows{
                               "..#..",
                               "..###",
                               "####.",
                               "...#.",
                           }));
}

TEST(RasterSurface, ExtremeCornersStayInsideTheBuffer) {
  TOwnedRaster raster(4, 3);
  raster.Surface.Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  EXPECT_EQ(raster.Rows(), (Rows{"....", "....", "...."}));
  raster.Surface.Rectangle(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
  EXPECT_EQ(raster.Rows(), (Rows{"....", "....", "...."}));
}

TEST(RasterSurface, StrideSkipsPixelsBeyondTheWidth) {
  std::vector<std::uint32_t> pixels(2 * 5, 7);
  TRasterSurface surface(pixels.data(), 3, 2, 5);
  surface.Rectangle(0, 0, 3, 2);
  const auto k = TRasterSurface::kBlack;
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{k, k, k, 7, 7, k, k, k, 7, 7}));
}

// A 6 x 5 surface over rows of 8 pixels, inside a buffer with guard pixels
// before and after; everything the surface does not own holds a marker.
// The visible pixels start out black, so a rectangle's white inside shows
// how far it reaches.
class TPaddedRaster {
 public:
  static constexpr int kWidth = 6, kHeight = 5, kStride = 8, kGuard = 16;
  static constexpr std::uint32_t kMarker = 0x12345678;

  TPaddedRaster()
      : Buffer(std::size_t{kGuard + kStride * kHeight + kGuard}, kMarker),
        Surface(Buffer.data() + kGuard, kWidth, kHeight, kStride) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) Pixel(x, y) = TRasterSurface::kBlack;
    }
  }
  std::uint32_t& Pixel(int x, int y) {
    return Buffer[static_cast<std::size_t>(kGuard + y * kStride + x)];
  }
  Rows Visible() {
    Rows rows;
    for (int y = 0; y < kHeight; ++y) {
      std::string row;
      for (int x = 0; x < kWidth; ++x) {
        const auto pixel = Pixel(x, y);
        row += pixel == TRasterSurface::kBlack ? '#' : pixel == TRasterSurface::kWhite ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Pixels outside the visible ones that no longer hold the marker.
  int TouchedOutside() const {
    int touched = 0;
    for (std::size_t at = 0; at < Buffer.size(); ++at) {
      const auto offset = static_cast<int>(at) - kGuard;
      const bool visible = offset >= 0 && offset < kStride * kHeight && offset % kStride < kWidth;
      if (!visible && Buffer[at] != kMarker) ++touched;
    }
    return touched;
  }

  std::vector<std::uint32_t> Buffer;
  TRasterSurface Surface;
};

struct TCutCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  Rows Expected;
};

class CutByAnEdge : public ::testing::TestWithParam<TCutCase> {};

// The outline beyond the edge is cut off, not moved inward, and the white
// inside runs right up to the edge; rows follow the stride, and nothing
// outside the surface's pixels is written.
TEST_P(CutByAnEdge, DrawsUpToTheEdgeAndNoFurther) {
  const auto& row = GetParam();
  TPaddedRaster raster;
  raster.Surface.Rectangle(row.X1, row.Y1, row.X2, row.Y2);
  EXPECT_EQ(raster.Visible(), row.Expected);
  EXPECT_EQ(raster.TouchedOutside(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PaddedStride, CutByAnEdge,
    ::testing::Values(
        TCutCase{"left", -3, 1, 4, 4, {"######", "######", "...###", "######", "######"}},
        TCutCase{"right", 2, 1, 9, 4, {"######", "######", "###...", "######", "######"}},
        TCutCase{"top", 1, -2, 5, 3, {"##..##", "##..##", "######", "######", "######"}},
        TCutCase{"bottom", 1, 2, 5, 8, {"######", "######", "######", "##..##", "##..##"}},
        TCutCase{"all_four", -1, -1, 7, 6, {"......", "......", "......", "......", "......"}}),
    doortest::TRowName{});

TEST(RasterSurface, RejectsABufferThatCannotHoldItsSize) {
  std::uint32_t pixel = 0;
  EXPECT_THROW(TRasterSurface(nullptr, 1, 1, 1), std::invalid_argument);
  EXPECT_THROW(TRasterSurface(&pixel, 0, 1, 1), std::invalid_argument);
  EXPECT_THROW(TRasterSurface(&pixel, 1, 0, 1), std::invalid_argument);
  EXPECT_THROW(TRasterSurface(&pixel, 2, 1, 1), std::invalid_argument);
}

}  // namespace
}  // namespace door
