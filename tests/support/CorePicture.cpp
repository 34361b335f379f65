#include "CorePicture.h"

#include <cstdint>
#include <string_view>

namespace doortest {

TCorePicture::TCorePicture(QSize size)
    : Image_(size, QImage::Format_RGB32),
      Surface_(reinterpret_cast<std::uint32_t*>(Image_.bits()), size.width(), size.height(),
               Image_.bytesPerLine() / 4) {}

std::vector<std::string> TCorePicture::Press(const door::TDoorFieldTexts& texts,
                                             int selectedIndex) {
  std::vector<std::string> messages;
  door::RunDrawAction(
      texts, selectedIndex, [this]() -> door::TPictureSurface& { return Surface_; },
      [&](std::string_view message) { messages.emplace_back(message); }, Lines_);
  return messages;
}

}  // namespace doortest
