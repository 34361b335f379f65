#pragma once

namespace door {

// Where a door is drawn. Pixel coordinates have their origin at the
// top-left corner, y growing downward.
class TPictureSurface {
 public:
  virtual ~TPictureSurface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // A rectangle covering the pixels X1 to X2 - 1 and Y1 to Y2 - 1: a solid
  // black outline one pixel wide around a solid white inside.
  virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;

 protected:
  TPictureSurface() = default;
  TPictureSurface(const TPictureSurface&) = default;
  TPictureSurface& operator=(const TPictureSurface&) = default;
};

}  // namespace door
