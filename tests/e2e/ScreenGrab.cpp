#include "ScreenGrab.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "XConnection.h"

QImage Grab(const TXConnection& server, int x, int y, int width, int height) {
  const std::vector<std::uint32_t> pixels =
      server.Pixels(server.AskPixels(server.Root(), x, y, width, height), width, height);
  if (pixels.empty()) throw std::runtime_error("cannot read that part of the screen");
  QImage image(width, height, QImage::Format_RGB32);
  for (int row = 0; row < height; ++row) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
    const std::uint32_t* in =
        pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    for (int column = 0; column < width; ++column) out[column] = 0xFF000000U | in[column];
  }
  return image;
}
