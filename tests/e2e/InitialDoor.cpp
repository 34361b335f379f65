#include "InitialDoor.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Door.h"
#include "TestSurfaces.h"

QImage InitialDoorPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  door::TRasterSurface surface(reinterpret_cast<std::uint32_t*>(image.bits()), width, height,
                               image.bytesPerLine() / 4);
  std::string messages;
  door::testing::TLines lines;
  const bool drew = door::RunDrawAction(
      door::TDoorFieldTexts{"35", "500", "1018", "2100"}, 1,
      [&]() -> door::TPictureSurface& { return surface; },
      [&](std::string_view message) { messages.append(message).append("; "); }, lines);
  if (!drew) throw std::runtime_error("the core refused the initial values: " + messages);
  return image;
}
