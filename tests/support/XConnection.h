#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// What the end-to-end test's screen tool and the start-up probe need of the
// X server named by DISPLAY: its root window, the pixels of a window, and
// closing a window as a window manager would. Qt-free, so the probe adds
// nothing of Qt's to the starts it times.

// xcb hands out replies and errors in malloc'ed memory.
struct TXFree {
  void operator()(void* memory) const { std::free(memory); }
};

template <typename T>
using TXReply = std::unique_ptr<T, TXFree>;

template <typename T>
TXReply<T> Owned(T* reply) {
  return TXReply<T>(reply);
}

class TXConnection {
 public:
  // Throws std::runtime_error when there is no server to talk to.
  TXConnection();
  ~TXConnection();
  TXConnection(const TXConnection&) = delete;
  TXConnection& operator=(const TXConnection&) = delete;

  xcb_connection_t* Get() const { return Connection_; }
  xcb_window_t Root() const { return Screen_->root; }

  // Asks for a rectangle of a window's pixels; Pixels takes the answer, so
  // that several requests can be on their way at once.
  xcb_get_image_cookie_t AskPixels(xcb_window_t window, int x, int y, int width, int height) const;
  // The pixels asked for, as 0xRRGGBB, row after row; empty when the window
  // has gone meanwhile. Throws unless the screen is 32-bit true colour.
  std::vector<std::uint32_t> Pixels(xcb_get_image_cookie_t cookie, int width, int height) const;

  // Sends WM_DELETE_WINDOW, the message a title bar's close button sends,
  // so the program ends as it does for a user (and a leak checker gets to
  // run), even with no window manager.
  void RequestClose(xcb_window_t window) const;

 private:
  xcb_atom_t Atom(const char* name) const;

  xcb_connection_t* Connection_;
  xcb_screen_t* Screen_;
};
