/*
 * Reads window pixels and sends close requests over xcb. The constructor opens the connection and
 * keeps the first screen. Pixels are fetched in two steps: AskPixels sends the request, and Pixels
 * waits for the reply and converts it using the byte order, row padding and channel masks the
 * server reports. A missing image reply gives an empty vector; other failures detected here are
 * thrown.
 */
#include "XConnection.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

const xcb_visualtype_t* FindVisual(const xcb_screen_t* screen, xcb_visualid_t id) {
  for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
       xcb_depth_next(&depths)) {
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
         xcb_visualtype_next(&visuals)) {
      if (visuals.data->visual_id == id) return visuals.data;
    }
  }
  return nullptr;
}

const xcb_format_t* FindFormat(const xcb_setup_t* setup, std::uint8_t depth) {
  const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
  for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i) {
    if (formats[i].depth == depth) return &formats[i];
  }
  return nullptr;
}

// One 32-bit pixel in the server's byte order.
std::uint32_t ReadPixel(const std::uint8_t* in, bool lsbFirst) {
  std::uint32_t pixel = 0;
  // The first byte taken ends up highest: bytes 33 22 11 00, least significant first, are read
  // from index 3 down and give 0x00112233.
  for (int i = 0; i < 4; ++i) pixel = pixel << 8 | in[lsbFirst ? 3 - i : i];
  return pixel;
}

// Scales the bits of one channel to 0..255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // Without this, countr_zero would return 32, and shifting a 32-bit value that far is undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint32_t value = (pixel & mask) >> shift;
  // Wide channels drop their low bits, so 10-bit 1023 becomes 255; narrow ones are stretched, so
  // 5-bit 31 becomes 255 and 16 becomes 131.
  return bits >= 8 ? value >> (bits - 8) : value * 255U / ((1U << bits) - 1U);
}

}  // namespace

TXConnection::TXConnection() : Connection_(xcb_connect(nullptr, nullptr)), Screen_(nullptr) {
  if (xcb_connection_has_error(Connection_) != 0) {
    // xcb returns a connection object even on failure, and it must be released here because the
    // destructor does not run when the constructor throws.
    xcb_disconnect(Connection_);
    throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
  }
  Screen_ = xcb_setup_roots_iterator(xcb_get_setup(Connection_)).data;
}

TXConnection::~TXConnection() { xcb_disconnect(Connection_); }

xcb_get_image_cookie_t TXConnection::AskPixels(xcb_window_t window, int x, int y, int width,
                                               int height) const {
  // The protocol carries 16-bit coordinates and sizes, hence the casts; ~0U asks for all bit
  // planes.
  return xcb_get_image(Connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                       static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                       static_cast<std::uint16_t>(height), ~0U);
}

std::vector<std::uint32_t> TXConnection::Pixels(xcb_get_image_cookie_t cookie, int width,
                                                int height) const {
  const auto reply = Owned(xcb_get_image_reply(Connection_, cookie, nullptr));
  if (!reply) return {};

  const xcb_setup_t* setup = xcb_get_setup(Connection_);
  const xcb_format_t* format = FindFormat(setup, reply->depth);
  // The channel masks come from the root window's visual, while the pixel format follows the depth
  // in the reply.
  const xcb_visualtype_t* visual = FindVisual(Screen_, Screen_->root_visual);
  if (format == nullptr || format->bits_per_pixel != 32 || visual == nullptr ||
      (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
       visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)) {
    throw std::runtime_error("the screen is not a 32-bit true colour screen (Xvfb -screen WxHx24)");
  }
  const int pad = format->scanline_pad;
  // Rows are padded to a multiple of scanline_pad bits. For width 3 and pad 64, 96 bits round up
  // to 128, so the stride is 16 bytes, 12 of them pixels.
  const std::size_t stride = static_cast<std::size_t>((width * 32 + pad - 1) / pad * pad / 8);
  if (static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) <
      stride * static_cast<std::size_t>(height)) {
    throw std::runtime_error("the X server sent fewer pixels than asked for");
  }
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  const bool lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    // Each row starts from the stride, not from where the last one ended, to skip the padding.
    const std::uint8_t* in = data + static_cast<std::size_t>(row) * stride;
    for (int column = 0; column < width; ++column, in += 4) {
      const std::uint32_t pixel = ReadPixel(in, lsbFirst);
      pixels.push_back(Channel(pixel, visual->red_mask) << 16 |
                       Channel(pixel, visual->green_mask) << 8 | Channel(pixel, visual->blue_mask));
    }
  }
  return pixels;
}

xcb_atom_t TXConnection::Atom(const char* name) const {
  // The 0 is only_if_exists: an atom nobody has used yet is created, so the lookup also works with
  // no window manager running.
  const auto reply = Owned(xcb_intern_atom_reply(
      Connection_,
      xcb_intern_atom(Connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  if (!reply) throw std::runtime_error(std::string("cannot look up the atom ") + name);
  return reply->atom;
}

void TXConnection::RequestClose(xcb_window_t window) const {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom("WM_PROTOCOLS");
  event.data.data32[0] = Atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // The checked form waits for the server's verdict, so a window that no longer exists is reported
  // here. With an empty event mask the event goes to the client that created the window.
  const auto error = Owned(xcb_request_check(
      Connection_, xcb_send_event_checked(Connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                          reinterpret_cast<const char*>(&event))));
  if (error) throw std::runtime_error("cannot send the close request to that window");
}
