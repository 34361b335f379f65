#include "RasterSurface.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace door {

TRasterSurface::TRasterSurface(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride)
    : Pixels_(pixels), Width_(width), Height_(height), Stride_(stride) {
  if (pixels == nullptr || width < 1 || height < 1 || stride < width) {
    throw std::invalid_argument("TRasterSurface: no buffer of that size");
  }
  for (int y = 0; y < Height_; ++y) FillRow(y, 0, Width_, kWhite);
}

// Fills row y from x1 to x2 - 1, clipped to the buffer. 64-bit coordinates,
// so that edges computed from any int corner cannot overflow.
void TRasterSurface::FillRow(std::int64_t y, std::int64_t x1, std::int64_t x2,
                             std::uint32_t colour) {
  if (y < 0 || y >= Height_) return;
  x1 = std::max<std::int64_t>(x1, 0);
  x2 = std::min<std::int64_t>(x2, Width_);
  if (x1 >= x2) return;
  std::uint32_t* const row = Pixels_ + y * Stride_;
  std::fill(row + x1, row + x2, colour);
}

void TRasterSurface::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  if (X1 == X2 || Y1 == Y2) return;

  const std::int64_t left = X1;
  const std::int64_t right = X2;  // exclusive
  const std::int64_t top = Y1;
  const std::int64_t last = std::int64_t{Y2} - 1;  // bottom row, inclusive

  // Clipped once, not row by row: only the rows and columns that reach the
  // buffer are visited, so a huge rectangle costs no more than the buffer.
  const std::int64_t x1 = std::max<std::int64_t>(left, 0);
  const std::int64_t x2 = std::min<std::int64_t>(right, Width_);
  const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(last, Height_ - 1);
  if (x1 >= x2 || firstRow > lastRow) return;

  // Between the top and bottom edges a row is its visible ends, black, and
  // one white run between them: a fill of all-ones bytes (memset), which
  // costs next to nothing more than filling the whole row would.
  const bool leftVisible = left == x1;
  const bool rightVisible = right == x2;
  const std::int64_t count = x2 - x1;
  const std::int64_t whiteFirst = leftVisible ? 1 : 0;
  const std::int64_t whiteEnd = std::max(count - (rightVisible ? 1 : 0), whiteFirst);
  const std::int64_t innerFirst = std::max(top + 1, firstRow);
  const std::int64_t innerLast = std::min(last - 1, lastRow);
  for (std::int64_t y = innerFirst; y <= innerLast; ++y) {
    std::uint32_t* const row = Pixels_ + y * Stride_ + x1;
    if (leftVisible) row[0] = kBlack;
    if (rightVisible) row[count - 1] = kBlack;
    std::fill(row + whiteFirst, row + whiteEnd, kWhite);
  }

  FillRow(top, left, right, kBlack);
  if (last != top) FillRow(last, left, right, kBlack);
}

}  // namespace door
