// Starts a window program and watches it from the X server's side, so the
// program needs no hook of its own:
//   startup_probe PROGRAM [ARGS...]
// prints one line, "mapped_ms painted_ms peak_rss_kib": the time from just
// before the program is started to its top-level window being mapped, and
// to that window showing painted content; and the program's peak resident
// set (wait4's ru_maxrss, as `/usr/bin/time -f %M` reports it), after the
// window has been closed as a title bar's close button closes it. As with
// /usr/bin/time, the kernel carries the starter's own high-water mark (this
// probe's few MiB) over the exec, far below any Qt program's.
// Needs DISPLAY with no window manager, as under scripts/xvfb-session.
// Exits 0 on success, 1 when the program misbehaves, 2 on any other error.

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "XConnection.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// A window that shows nothing yet takes no longer than this to paint, even
// for a debug or sanitizer build.
constexpr auto kPatience = std::chrono::seconds(30);
// Often enough to time a start of some 100 ms to well under a millisecond,
// rarely enough not to crowd the program out of the X server.
constexpr auto kPollInterval = std::chrono::microseconds(250);
// Rows of the window sampled for content, spread over its height.
constexpr int kSampleRows = 16;

double Milliseconds(TClock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

class TProbe {
 public:
  // Asks for the root window's MapNotify events; returns once the server
  // has taken the request, so no map after this goes unseen.
  void WatchTopLevelMaps() {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(Server_.Get(), Server_.Root(), XCB_CW_EVENT_MASK, &mask);
    Owned(xcb_get_input_focus_reply(Server_.Get(), xcb_get_input_focus(Server_.Get()), nullptr));
  }

  // What an unpainted window shows: the root window's colour at its
  // origin. Xvfb's root is one colour all over.
  std::uint32_t RootColour() const {
    const std::vector<std::uint32_t> pixel =
        Server_.Pixels(Server_.AskPixels(Server_.Root(), 0, 0, 1, 1), 1, 1);
    if (pixel.empty()) throw std::runtime_error("cannot read the screen");
    return pixel[0];
  }

  // The first top-level window mapped from now on, or 0 if none is before
  // the deadline.
  xcb_window_t NextMappedWindow(TClock::time_point deadline) {
    while (TClock::now() < deadline) {
      while (auto* event = xcb_poll_for_event(Server_.Get())) {
        const auto owned = Owned(event);
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        // Menus and tooltips bypass the window manager; the main window
        // does not.
        if (map->override_redirect == 0) return map->window;
      }
      if (xcb_connection_has_error(Server_.Get()) != 0) {
        throw std::runtime_error("lost the X server");
      }
      std::this_thread::sleep_for(kPollInterval);
    }
    return 0;
  }

  // Whether more than half of the window's sampled pixels differ from an
  // unpainted window's colour. A toolkit flushes its first frame whole, so
  // this is the moment the window first shows its content.
  bool Painted(xcb_window_t window, std::uint32_t unpainted) const {
    const auto geometry = Owned(
        xcb_get_geometry_reply(Server_.Get(), xcb_get_geometry(Server_.Get(), window), nullptr));
    if (!geometry || geometry->width == 0 || geometry->height == 0) return false;
    // All rows asked for at once: one round trip to the server, not one each.
    std::vector<xcb_get_image_cookie_t> cookies;
    for (int i = 0; i < kSampleRows; ++i) {
      const int y = geometry->height * (2 * i + 1) / (2 * kSampleRows);
      cookies.push_back(Server_.AskPixels(window, 0, y, geometry->width, 1));
    }
    long long differing = 0;
    long long total = 0;
    for (const xcb_get_image_cookie_t cookie : cookies) {
      for (const std::uint32_t pixel : Server_.Pixels(cookie, geometry->width, 1)) {
        ++total;
        if (pixel != unpainted) ++differing;
      }
    }
    return total > 0 && 2 * differing > total;
  }

  void RequestClose(xcb_window_t window) const { Server_.RequestClose(window); }

 private:
  TXConnection Server_;
};

class TChild {
 public:
  explicit TChild(char** argv) {
    if (const int error = posix_spawnp(&Pid_, argv[0], nullptr, nullptr, argv, environ)) {
      throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " +
                               std::strerror(error));
    }
  }
  ~TChild() {
    if (Pid_ > 0) {
      kill(Pid_, SIGKILL);
      waitpid(Pid_, nullptr, 0);
    }
  }
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  bool Running() {
    int status = 0;
    if (waitpid(Pid_, &status, WNOHANG) == 0) return true;
    Pid_ = 0;
    return false;
  }

  // Waits for the end (killing the program if it outstays the deadline);
  // whether it ended normally with status 0, and its peak resident set.
  std::pair<bool, long> Wait(TClock::time_point deadline) {
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    while ((ended = wait4(Pid_, &status, WNOHANG, &usage)) == 0 && TClock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (ended == 0) {
      kill(Pid_, SIGKILL);
      wait4(Pid_, &status, 0, &usage);
    }
    Pid_ = 0;
    return {ended != 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
  }

 private:
  pid_t Pid_ = 0;
};

int Run(char** argv) {
  TProbe probe;
  const std::uint32_t unpainted = probe.RootColour();
  probe.WatchTopLevelMaps();

  const TClock::time_point start = TClock::now();
  TChild child(argv);
  const TClock::time_point deadline = start + kPatience;

  const xcb_window_t window = probe.NextMappedWindow(deadline);
  const TClock::time_point mapped = TClock::now();
  if (window == 0) {
    std::fprintf(stderr, "startup_probe: %s mapped no window\n", argv[0]);
    return 1;
  }
  while (!probe.Painted(window, unpainted)) {
    if (TClock::now() > deadline || !child.Running()) {
      std::fprintf(stderr, "startup_probe: %s did not paint its window\n", argv[0]);
      return 1;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  const TClock::time_point painted = TClock::now();

  probe.RequestClose(window);
  const auto [clean, peakKib] = child.Wait(TClock::now() + kPatience);
  if (!clean) {
    std::fprintf(stderr, "startup_probe: %s did not end cleanly on closing its window\n", argv[0]);
    return 1;
  }
  std::printf("%.3f %.3f %ld\n", Milliseconds(mapped - start), Milliseconds(painted - start),
              peakKib);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
    return 2;
  }
  try {
    return Run(argv + 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_probe: %s\n", error.what());
    return 2;
  }
}
