// The end-to-end test's eyes and hands on the X server:
//   doorsketch_screen_tool expect-empty X Y W H
//       waits until the screen rectangle shows only the panel's colour, as
//       the picture area does before the first press
//   doorsketch_screen_tool expect-door X Y W H [DIR]
//       waits until the rectangle shows exactly the core's picture of the
//       initial door; on failure writes what it saw and what it expected
//       to DIR as PNG files
//   doorsketch_screen_tool expect-text X Y W H GROUND INK
//       waits until the rectangle shows text that reads (4.5 : 1 or more)
//       on a plain ground, its ground and ink the colours given (RRGGBB
//       in hexadecimal, or - for any); prints both and their contrast
//   doorsketch_screen_tool find-door X Y W H PICTURE_W PICTURE_H [SECONDS]
//       waits (30 s, or as long as given) until the core's picture of the initial door, drawn at
//       the given size, shows somewhere in the rectangle, pixel for pixel, and prints where (root
//       window coordinates of its top-left corner): on a compositor's desktop the window is where
//       the compositor put it
//   doorsketch_screen_tool expect-change X Y W H BEFORE.png
//       waits until the rectangle no longer shows BEFORE.png; prints the
//       bounds of what changed
//   doorsketch_screen_tool expect-same X Y W H BEFORE.png
//       waits until the rectangle shows exactly BEFORE.png again
//   doorsketch_screen_tool save X Y W H FILE.png
//   doorsketch_screen_tool save-settled X Y W H FILE.png
//       saves the rectangle once it has stopped changing
//   doorsketch_screen_tool close WINDOW
//   doorsketch_screen_tool same-pixels A.png B.png
// X, Y are root window coordinates. Exits 0 on success, 1 when the screen
// (or image) is not as expected, 2 on wrong use or any other error.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "CorePicture.h"
#include "ReadableColours.h"
#include "ScreenGrab.h"
#include "TextInk.h"
#include "XConnection.h"

namespace {

// Long enough for a sanitizer build on a loaded machine; only reached when
// the test is failing anyway.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr auto kSettleTime = std::chrono::milliseconds(300);

// The picture area after the first press of "Draw it" with the window's
// initial values, drawn by the core itself on a white picture of the
// given size.
QImage InitialDoorPicture(int width, int height) {
  doortest::TCorePicture picture(QSize(width, height));
  const std::vector<std::string> messages = picture.Press({"35", "500", "1018", "2100"}, 1);
  if (!messages.empty()) {
    throw std::runtime_error("the core refused the initial values: " + messages.front());
  }
  return picture.Image();
}

struct TArea {
  int X, Y, Width, Height;
};

int ParseInt(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used, 0);
  if (used != text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

TArea ParseArea(const std::vector<std::string>& args, std::size_t from) {
  if (args.size() < from + 4) throw std::invalid_argument("expected X Y W H");
  return {ParseInt(args[from]), ParseInt(args[from + 1]), ParseInt(args[from + 2]),
          ParseInt(args[from + 3])};
}

// Differences between two images of one size, colour channels only.
struct TDifference {
  long long Count = 0;
  int FirstX = -1, FirstY = -1;
  QRgb Seen = 0, Wanted = 0;
};

TDifference Compare(const QImage& seen, const QImage& wanted) {
  TDifference difference;
  for (int y = 0; y < seen.height(); ++y) {
    for (int x = 0; x < seen.width(); ++x) {
      const QRgb a = seen.pixel(x, y) & RGB_MASK;
      const QRgb b = wanted.pixel(x, y) & RGB_MASK;
      if (a == b) continue;
      if (difference.Count++ == 0) {
        difference.FirstX = x;
        difference.FirstY = y;
        difference.Seen = a;
        difference.Wanted = b;
      }
    }
  }
  return difference;
}

// Grabs the area until `done` accepts it or patience runs out; returns the
// last grab either way, and whether it was accepted.
template <typename TAccept>
std::pair<QImage, bool> Poll(const TXConnection& screen, const TArea& area, TAccept done,
                             std::chrono::seconds patience = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    QImage seen = Grab(screen, area.X, area.Y, area.Width, area.Height);
    if (done(seen)) return {seen, true};
    if (std::chrono::steady_clock::now() > deadline) return {seen, false};
    std::this_thread::sleep_for(kPollInterval);
  }
}

int ExpectEmpty(const TArea& area) {
  const TXConnection screen;
  // The panel just left of the picture area is the colour that must show
  // through. Neither black (an unpainted window) nor white (the picture's
  // bitmap exists) counts as that.
  QRgb panel = 0;
  const auto [seen, ok] = Poll(screen, area, [&](const QImage& image) {
    panel = Grab(screen, area.X - 1, area.Y, 1, 1).pixel(0, 0) & RGB_MASK;
    if (panel == 0x000000 || panel == 0xFFFFFF) return false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & RGB_MASK) != panel) return false;
      }
    }
    return true;
  });
  if (ok) {
    std::printf("picture area empty, panel colour #%06x\n", panel);
    return 0;
  }
  std::printf("picture area is not the empty panel (panel pixel #%06x, first pixel #%06x)\n", panel,
              seen.pixel(0, 0) & RGB_MASK);
  return 1;
}

int ExpectDoor(const TArea& area, const std::optional<std::string>& artifacts) {
  const QImage wanted = InitialDoorPicture(area.Width, area.Height);
  const TXConnection screen;
  const auto [seen, ok] =
      Poll(screen, area, [&](const QImage& image) { return Compare(image, wanted).Count == 0; });
  if (ok) {
    std::printf("picture area matches the core's %dx%d picture of the initial door\n", area.Width,
                area.Height);
    return 0;
  }
  const TDifference difference = Compare(seen, wanted);
  std::printf(
      "picture area differs from the core's picture in %lld of %d pixels; "
      "first at (%d, %d): seen #%06x, expected #%06x\n",
      difference.Count, area.Width * area.Height, difference.FirstX, difference.FirstY,
      difference.Seen, difference.Wanted);
  if (artifacts) {
    const QString dir = QString::fromStdString(*artifacts);
    seen.save(dir + "/picture-seen.png");
    wanted.save(dir + "/picture-expected.png");
    std::printf("wrote %s/picture-seen.png and picture-expected.png\n", artifacts->c_str());
  }
  return 1;
}

// "-" for any colour, else RRGGBB.
std::optional<QColor> ParseColour(const std::string& text) {
  if (text == "-") return std::nullopt;
  const QColor colour(QString::fromStdString("#" + text));
  if (text.size() != 6 || !colour.isValid()) throw std::invalid_argument("not a colour: " + text);
  return colour;
}

int ExpectText(const TArea& area, const std::optional<QColor>& ground,
               const std::optional<QColor>& ink) {
  const TXConnection screen;
  const auto fits = [&](const TTextInk& text) {
    return text.Contrast() >= kReadableContrast && (!ground || text.Ground == *ground) &&
           (!ink || text.Ink == *ink);
  };
  const auto [seen, ok] =
      Poll(screen, area, [&](const QImage& image) { return fits(TextInkOf(image)); });
  const TTextInk text = TextInkOf(seen);
  std::printf("%s text: %s\n", ok ? "readable" : "not as expected:", qPrintable(text.Describe()));
  return ok ? 0 : 1;
}

// Where `part` lies inside `whole` pixel for pixel, if it does. Only
// places that put a black pixel of `part` on a black pixel are tried, and
// a try ends at its first differing pixel, so a screenful takes little.
std::optional<QPoint> Find(const QImage& whole, const QImage& part) {
  QPoint anchor(-1, -1);
  for (int y = 0; y < part.height() && anchor.x() < 0; ++y) {
    for (int x = 0; x < part.width(); ++x) {
      if ((part.pixel(x, y) & RGB_MASK) == 0) {
        anchor = QPoint(x, y);
        break;
      }
    }
  }
  if (anchor.x() < 0) throw std::runtime_error("the picture to find has no black pixel");
  const auto matchesAt = [&](int left, int top) {
    for (int y = 0; y < part.height(); ++y) {
      const auto* seen = reinterpret_cast<const QRgb*>(whole.constScanLine(top + y)) + left;
      const auto* wanted = reinterpret_cast<const QRgb*>(part.constScanLine(y));
      for (int x = 0; x < part.width(); ++x) {
        if ((seen[x] & RGB_MASK) != (wanted[x] & RGB_MASK)) return false;
      }
    }
    return true;
  };
  for (int top = 0; top + part.height() <= whole.height(); ++top) {
    const auto* row = reinterpret_cast<const QRgb*>(whole.constScanLine(top + anchor.y()));
    for (int left = 0; left + part.width() <= whole.width(); ++left) {
      if ((row[left + anchor.x()] & RGB_MASK) == 0 && matchesAt(left, top)) {
        return QPoint(left, top);
      }
    }
  }
  return std::nullopt;
}

int FindDoor(const TArea& area, int width, int height, std::chrono::seconds patience) {
  const QImage wanted = InitialDoorPicture(width, height);
  const TXConnection screen;
  std::optional<QPoint> found;
  Poll(
      screen, area, [&](const QImage& image) { return (found = Find(image, wanted)).has_value(); },
      patience);
  if (!found) {
    std::printf("the core's %dx%d picture of the initial door shows nowhere in the area\n", width,
                height);
    return 1;
  }
  std::printf("%d %d\n", area.X + found->x(), area.Y + found->y());
  return 0;
}

// An earlier picture of the area, as `save` wrote it.
QImage ReadImage(const std::string& file, const TArea& area) {
  const QImage image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) throw std::runtime_error("cannot read " + file);
  if (image.size() != QSize(area.Width, area.Height)) {
    throw std::invalid_argument(file + " is not the size of the area");
  }
  return image;
}

int ExpectChange(const TArea& area, const std::string& before) {
  const QImage old = ReadImage(before, area);
  const TXConnection screen;
  const auto [seen, ok] = Poll(screen, area, [&](const QImage& image) { return image != old; });
  if (!ok) {
    std::printf("the area still shows %s\n", before.c_str());
    return 1;
  }
  QRect changed;
  for (int y = 0; y < seen.height(); ++y) {
    for (int x = 0; x < seen.width(); ++x) {
      if (seen.pixel(x, y) != old.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  std::printf("changed: %dx%d at (%d, %d)\n", changed.width(), changed.height(),
              area.X + changed.x(), area.Y + changed.y());
  return 0;
}

int ExpectSame(const TArea& area, const std::string& before) {
  const QImage old = ReadImage(before, area);
  const TXConnection screen;
  const auto [seen, ok] =
      Poll(screen, area, [&](const QImage& image) { return Compare(image, old).Count == 0; });
  if (ok) return 0;
  const TDifference difference = Compare(seen, old);
  std::printf("the area differs from %s in %lld pixels; first at (%d, %d): #%06x, was #%06x\n",
              before.c_str(), difference.Count, area.X + difference.FirstX,
              area.Y + difference.FirstY, difference.Seen, difference.Wanted);
  return 1;
}

// With `settle`, once the area has shown the same for a while: a window
// that has only begun to repaint is not what it will show.
int Save(const TArea& area, const std::string& file, bool settle) {
  const TXConnection screen;
  QImage seen = Grab(screen, area.X, area.Y, area.Width, area.Height);
  if (settle) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
      std::this_thread::sleep_for(kSettleTime);
      QImage again = Grab(screen, area.X, area.Y, area.Width, area.Height);
      if (again == seen) break;
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("the area did not settle");
      }
      seen = std::move(again);
    }
  }
  if (!seen.save(QString::fromStdString(file))) {
    throw std::runtime_error("cannot write " + file);
  }
  return 0;
}

int SamePixels(const std::string& first, const std::string& second) {
  const QImage a = QImage(QString::fromStdString(first)).convertToFormat(QImage::Format_ARGB32);
  const QImage b = QImage(QString::fromStdString(second)).convertToFormat(QImage::Format_ARGB32);
  if (a.isNull() || b.isNull()) throw std::runtime_error("cannot read " + first + " or " + second);
  if (a != b) {
    std::printf("%s and %s differ\n", first.c_str(), second.c_str());
    return 1;
  }
  return 0;
}

int Run(const std::vector<std::string>& args) {
  const std::string command = args.empty() ? std::string() : args[0];
  if (command == "expect-empty") return ExpectEmpty(ParseArea(args, 1));
  if (command == "expect-door") {
    return ExpectDoor(ParseArea(args, 1),
                      args.size() > 5 ? std::optional<std::string>(args[5]) : std::nullopt);
  }
  if (command == "expect-text" && args.size() == 7) {
    return ExpectText(ParseArea(args, 1), ParseColour(args[5]), ParseColour(args[6]));
  }
  if (command == "find-door" && (args.size() == 7 || args.size() == 8)) {
    return FindDoor(ParseArea(args, 1), ParseInt(args[5]), ParseInt(args[6]),
                    args.size() == 8 ? std::chrono::seconds(ParseInt(args[7])) : kPatience);
  }
  if (command == "expect-change" && args.size() == 6)
    return ExpectChange(ParseArea(args, 1), args[5]);
  if (command == "expect-same" && args.size() == 6) return ExpectSame(ParseArea(args, 1), args[5]);
  if (command == "save" && args.size() == 6) return Save(ParseArea(args, 1), args[5], false);
  if (command == "save-settled" && args.size() == 6) return Save(ParseArea(args, 1), args[5], true);
  if (command == "close" && args.size() == 2) {
    TXConnection().RequestClose(static_cast<xcb_window_t>(std::stoul(args[1], nullptr, 0)));
    return 0;
  }
  if (command == "same-pixels" && args.size() == 3) return SamePixels(args[1], args[2]);
  throw std::invalid_argument("unknown command; see the top of ScreenTool.cpp");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "doorsketch_screen_tool: %s\n", error.what());
    return 2;
  }
}
