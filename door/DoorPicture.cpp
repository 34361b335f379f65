#include "DoorPicture.h"

#include <algorithm>
#include <cmath>

namespace door {
namespace {

// Nearest integer, an exact half going to the even neighbour: the default
// floating-point rounding mode. The checked inputs keep every scaled length
// within 0.8 times the area's size, so the result fits.
std::int32_t ToPixels(std::int64_t length, long double scale) {
  return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(length) * scale));
}

}  // namespace

TDoorPicture LayoutDoorPicture(const TDoorSpec& spec, std::int64_t SectionW, int Width,
                               int Height) {
  const long double scaleX = Width * 0.8L / spec.DoorW;
  const long double scaleY = Height * 0.8L / spec.DoorH;

  TDoorPicture picture;
  picture.Scale = std::min(scaleX, scaleY);
  picture.Left = Width / 10;
  picture.Top = Height / 10;
  // Each length is rounded on its own, so the right border takes up
  // whatever the rounding leaves over.
  picture.MullionPx = ToPixels(spec.MullionW, picture.Scale);
  picture.HOBPx = ToPixels(spec.MullionHOB, picture.Scale);
  picture.SectionPx = ToPixels(SectionW, picture.Scale);
  picture.DoorHPx = ToPixels(spec.DoorH, picture.Scale);
  picture.DoorWPx = ToPixels(spec.DoorW, picture.Scale);
  return picture;
}

void PaintDoorPicture(const TDoorPicture& picture, int Frames, TPictureSurface& surface) {
  const int left = picture.Left;
  const int top = picture.Top;
  const int bottom = top + picture.DoorHPx;
  surface.Rectangle(left, top, left + picture.DoorWPx, bottom);

  const int step = picture.MullionPx + picture.SectionPx;
  for (int i = 0; i < Frames; ++i) {
    const int x = left + picture.MullionPx + i * step;
    const int right = x + picture.SectionPx;
    surface.Rectangle(x, top + picture.MullionPx, right,
                      bottom - picture.HOBPx - picture.MullionPx);
    surface.Rectangle(x, bottom - picture.HOBPx, right, bottom - picture.MullionPx);
  }
}

}  // namespace door
