#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RasterSurface.h"
#include "TestSurfaces.h"

namespace door {
namespace {

using testing::TOwnedRaster;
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

TEST(RasterSurface, RejectsABufferThatCannotHoldItsSize) {
  std::uint32_t pixel = 0;
  EXPECT_THROW(TRasterSurface(nullptr, 1, 1, 1), std::invalid_argument);
  EXPECT_THROW(TRasterSurface(&pixel, 0, 1, 1), std::invalid_argument);
  EXPECT_THROW(TRasterSurface(&pixel, 1, 0, 1), std::invalid_argument);
  EXPECT_THROW(TRasterSurface(&pixel, 2, 1, 1), std::invalid_argument);
}

}  // namespace
}  // namespace door
