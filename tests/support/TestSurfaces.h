/*
 * Drawing targets and a text sink that let a test inspect output without a window. One surface
 * keeps the rectangles it is asked for, another pairs a raster surface with pixels it owns and
 * prints them as text, and the line list keeps its strings. Results sit in public members that a
 * test reads directly.
 */
#pragma once

#include <string>
#include <vector>

#include "DrawAction.h"
#include "PictureSurface.h"
#include "RasterSurface.h"

namespace doortest {

struct TRect {
  int X1, Y1, X2, Y2;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Remembers every rectangle, in order.
class TRecordingSurface final : public door::TPictureSurface {
 public:
  TRecordingSurface(int width, int height) : Width_(width), Height_(height) {}
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void Rectangle(int X1, int Y1, int X2, int Y2) override { Rects.push_back({X1, Y1, X2, Y2}); }

  std::vector<TRect> Rects;

 private:
  int Width_;
  int Height_;
};

// A raster surface with its own buffer, able to print itself as rows of
// '#' (black) and '.' (white).
class TOwnedRaster {
 public:
  TOwnedRaster(int width, int height)
      : Width_(width),
        Pixels(static_cast<std::size_t>(width * height)),
        Surface(Pixels.data(), width, height, width) {}

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    // Steps a whole row at a time: 3 wide and 2 high gives at = 0, then 3. A pixel neither black
    // nor white shows as '?'.
    for (std::size_t at = 0; at < Pixels.size(); at += static_cast<std::size_t>(Width_)) {
      std::string row;
      for (std::size_t x = 0; x < static_cast<std::size_t>(Width_); ++x) {
        const auto pixel = Pixels[at + x];
        row += pixel == door::TRasterSurface::kBlack   ? '#'
               : pixel == door::TRasterSurface::kWhite ? '.'
                                                       : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

 private:
  int Width_;

 public:
  // Must stay declared before Surface: members are initialised in declaration order, and Surface
  // is constructed from Pixels.data().
  std::vector<std::uint32_t> Pixels;
  door::TRasterSurface Surface;
};

// The text area's lines.
class TLines final : public door::TLineList {
 public:
  void Clear() override { Lines.clear(); }
  void Add(std::string_view line) override { Lines.emplace_back(line); }
  std::vector<std::string> Lines;
};

}  // namespace doortest
