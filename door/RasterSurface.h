#pragma once

#include <cstddef>
#include <cstdint>

#include "PictureSurface.h"

namespace door {

// A picture surface over a caller-owned buffer of 32-bit pixels
// (0xAARRGGBB, as in a QImage of format RGB32 or ARGB32).
//
// The buffer is made all white when the surface is created; after that it
// is never cleared, so each drawing paints over the last one.
//
// What Rectangle draws for corners the contract leaves open, chosen to
// match what GDI users know:
// - reversed corners are swapped, so Rectangle(9, 9, 2, 2) draws the same
//   as Rectangle(2, 2, 9, 9);
// - a rectangle of zero width or height covers no pixel and draws nothing;
// - a rectangle one pixel wide or high is all outline, so all black.
// Pixels outside the buffer are clipped; the outline is not moved inward.
class TRasterSurface final : public TPictureSurface {
 public:
  static constexpr std::uint32_t kBlack = 0xFF000000;
  static constexpr std::uint32_t kWhite = 0xFFFFFFFF;

  // `stride` is the distance between the starts of two rows, in pixels; at
  // least `width`. The buffer must outlive the surface.
  TRasterSurface(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride);

  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void Rectangle(int X1, int Y1, int X2, int Y2) override;

 private:
  void FillRow(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t colour);

  std::uint32_t* Pixels_;
  int Width_;
  int Height_;
  std::ptrdiff_t Stride_;
};

}  // namespace door
