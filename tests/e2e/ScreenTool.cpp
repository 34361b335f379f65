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
//   doorsketch_screen_tool save X Y W H FILE.png
//   doorsketch_screen_tool close WINDOW
//   doorsketch_screen_tool same-pixels A.png B.png
// X, Y are root window coordinates. Exits 0 on success, 1 when the screen
// (or image) is not as expected, 2 on wrong use or any other error.
#include <QImage>
#include <QString>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "InitialDoor.h"
#include "ReadableColours.h"
#include "TextInk.h"
#include "XScreen.h"

namespace {

// Long enough for a sanitizer build on a loaded machine; only reached when
// the test is failing anyway.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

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
std::pair<QImage, bool> Poll(const TXScreen& screen, const TArea& area, TAccept done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    QImage seen = screen.Grab(area.X, area.Y, area.Width, area.Height);
    if (done(seen)) return {seen, true};
    if (std::chrono::steady_clock::now() > deadline) return {seen, false};
    std::this_thread::sleep_for(kPollInterval);
  }
}

int ExpectEmpty(const TArea& area) {
  const TXScreen screen;
  // The panel just left of the picture area is the colour that must show
  // through. Neither black (an unpainted window) nor white (the picture's
  // bitmap exists) counts as that.
  QRgb panel = 0;
  const auto [seen, ok] = Poll(screen, area, [&](const QImage& image) {
    panel = screen.Grab(area.X - 1, area.Y, 1, 1).pixel(0, 0) & RGB_MASK;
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
  const TXScreen screen;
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
  const TXScreen screen;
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

int Save(const TArea& area, const std::string& file) {
  const TXScreen screen;
  if (!screen.Grab(area.X, area.Y, area.Width, area.Height).save(QString::fromStdString(file))) {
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
  if (command == "save" && args.size() == 6) return Save(ParseArea(args, 1), args[5]);
  if (command == "close" && args.size() == 2) {
    TXScreen().RequestClose(static_cast<std::uint32_t>(std::stoul(args[1], nullptr, 0)));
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
