#pragma once

#include <cstdint>

#include "DoorSpec.h"
#include "PictureSurface.h"

namespace door {

// The pixel geometry of one drawing.
struct TDoorPicture {
  // Extended precision, so that the pixel sizes come out the same on every
  // platform that has an 80-bit long double (x86 Linux, MinGW).
  long double Scale = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t MullionPx = 0;
  std::int32_t HOBPx = 0;
  std::int32_t SectionPx = 0;
  std::int32_t DoorHPx = 0;
  std::int32_t DoorWPx = 0;

  friend bool operator==(const TDoorPicture&, const TDoorPicture&) = default;
};

// Fits the door into a Width x Height area: at most 80 % of it in either
// direction at one common scale, starting a tenth of the way in from the
// left and top edges. `spec` must have passed the checks of ReadDoorSpec.
TDoorPicture LayoutDoorPicture(const TDoorSpec& spec, std::int64_t SectionW, int Width, int Height);

// Draws the outline, then the upper and lower opening of each section from
// left to right. The surface is not cleared first.
void PaintDoorPicture(const TDoorPicture& picture, int Frames, TPictureSurface& surface);

}  // namespace door
