#pragma once

#include <QImage>
#include <cstdint>

struct xcb_connection_t;
struct xcb_screen_t;

// What the end-to-end test needs of the X server named by DISPLAY: to see
// the screen's pixels and to close a window as a window manager would.
class TXScreen {
 public:
  // Throws std::runtime_error when there is no server to talk to.
  TXScreen();
  ~TXScreen();
  TXScreen(const TXScreen&) = delete;
  TXScreen& operator=(const TXScreen&) = delete;

  // The pixels shown in a rectangle of the screen, in root window
  // coordinates, as opaque RGB32.
  QImage Grab(int x, int y, int width, int height) const;

  // Sends WM_DELETE_WINDOW, the message a title bar's close button sends,
  // so the program ends as it does for a user (and a leak checker gets to
  // run), even with no window manager.
  void RequestClose(std::uint32_t window) const;

 private:
  xcb_connection_t* Connection_;
  xcb_screen_t* Screen_;
};
