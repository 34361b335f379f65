// Whole presses of "Draw it" on a raster surface of any size from 1 x 1 to
// 4096 x 4096, over a buffer with guard pixels around every row.
//
// Input: byte 0 the section index (low two bits), bytes 1-2 and 3-4 the
// surface's width and height (see SideFromCode), byte 5 the extra stride,
// then the four field texts (mullion width, mullion height above base, door
// width, door height) separated by newlines; the last takes the rest.
//
// Checked on every press: nothing outside the surface's pixels is written;
// the surface is asked for first and once; the messages are those a plain
// reading of the texts calls for, in order. A failing press then leaves the
// picture white and the lines untouched. A passing press replaces the lines
// with exactly the summary of what was typed, issues the rectangles of the
// door's layout, and leaves the pixels a plain painter of those rectangles
// would; its shop drawing's dimensions measure what they say, their texts
// read back to their values in the step they are written in, and they add
// up to the door, as the original builds it and as a construction picked
// by a hash of the whole input builds it (so every seed stays an input as
// it was) in a step the hash picks too, and on its sheet (byte 5 also picks
// the unit, the paper and the allowances; the hash whether the door is the
// original's or built so, and whether it is in inches of that step) no
// text overlaps another, a line, the title block or the margins.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Door.h"
#include "FuzzCheck.h"
#include "RandomConstruction.h"
#include "ReferenceFieldText.h"
#include "SheetOverlaps.h"
#include "TestSurfaces.h"

namespace {

using door::fuzz::Require;
using doortest::TRect;

constexpr std::uint32_t kCanary = 0x5A5A5A5A;  // neither black nor white
constexpr std::int64_t kGuard = 16;            // pixels before and after the rows
constexpr std::uint32_t kBlack = door::TRasterSurface::kBlack;
constexpr std::uint32_t kWhite = door::TRasterSurface::kWhite;

// A side of 1 to 4096 pixels: the low twelve bits, shifted down by bits 12
// to 14, so that most sizes are small and a press stays cheap, while every
// size stays reachable.
int SideFromCode(std::uint16_t code) { return 1 + ((code & 0x0FFF) >> ((code >> 12) & 7)); }

struct TPressInput {
  int Index = 0;
  int Width = 1;
  int Height = 1;
  std::int64_t Stride = 1;
  std::string_view Texts[4];  // in the order of TDoorFieldTexts
};

bool ParseInput(const std::uint8_t* data, std::size_t size, TPressInput& input) {
  if (size < 6) return false;
  input.Index = data[0] & 3;
  input.Width = SideFromCode(static_cast<std::uint16_t>(data[1] | data[2] << 8));
  input.Height = SideFromCode(static_cast<std::uint16_t>(data[3] | data[4] << 8));
  input.Stride = input.Width + 1 + (data[5] & 7);
  std::string_view rest(reinterpret_cast<const char*>(data + 6), size - 6);
  for (int i = 0; i < 3; ++i) {
    const auto newline = rest.find('\n');
    if (newline == std::string_view::npos) {
      input.Texts[i] = rest;
      rest = {};
      continue;
    }
    input.Texts[i] = rest.substr(0, newline);
    rest.remove_prefix(newline + 1);
  }
  input.Texts[3] = rest;
  return true;
}

// Everything the press did, in order: surface requests, messages, and the
// line list's Clear and Add.
using TEvents = std::vector<std::string>;

class TRecordingLines final : public door::TLineList {
 public:
  explicit TRecordingLines(TEvents& events) : Events_(events) {}
  void Clear() override { Events_.emplace_back("clear"); }
  void Add(std::string_view line) override { Events_.push_back("add " + std::string(line)); }

 private:
  TEvents& Events_;
};

// Passes every rectangle on to the raster and remembers it.
class TRecordingRaster final : public door::TPictureSurface {
 public:
  explicit TRecordingRaster(door::TPictureSurface& target) : Target_(target) {}
  int Width() const override { return Target_.Width(); }
  int Height() const override { return Target_.Height(); }
  void Rectangle(int X1, int Y1, int X2, int Y2) override {
    Rects.push_back({X1, Y1, X2, Y2});
    Target_.Rectangle(X1, Y1, X2, Y2);
  }

  std::vector<TRect> Rects;

 private:
  door::TPictureSurface& Target_;
};

DOORSKETCH_UNTRACED void Fill(std::uint32_t* pixels, std::int64_t count, std::uint32_t colour) {
  for (std::int64_t i = 0; i < count; ++i) pixels[i] = colour;
}

// The pixel buffer: guard, then Height rows of Stride pixels of which the
// first Width belong to the surface, then guard. Kept between runs so that
// large surfaces cost a fill, not an allocation.
//
// The checks below walk raw pointers only: a library call per pixel
// (operator[], std::min) would be traced after all, and slow.
class TGuardedBuffer {
 public:
  void Reset(int width, int height, std::int64_t stride) {
    Width_ = width;
    Height_ = height;
    Stride_ = stride;
    Size_ = 2 * kGuard + height * stride;
    if (Pixels_.size() < static_cast<std::size_t>(Size_))
      Pixels_.resize(static_cast<std::size_t>(Size_));
    Data_ = Pixels_.data();
    Fill(Data_, Size_, kCanary);
  }

  std::uint32_t* Surface() { return Data_ + kGuard; }

  DOORSKETCH_UNTRACED bool GuardsIntact() const {
    if (!Intact(0, kGuard)) return false;
    for (std::int64_t y = 0; y < Height_; ++y) {
      const std::int64_t rowStart = kGuard + y * Stride_;
      if (!Intact(rowStart + Width_, rowStart + Stride_)) return false;
    }
    return Intact(Size_ - kGuard, Size_);
  }

  // Whether the surface's pixels are all `colour`.
  DOORSKETCH_UNTRACED bool AllOf(std::uint32_t colour) const {
    for (std::int64_t y = 0; y < Height_; ++y) {
      const std::uint32_t* const row = Data_ + kGuard + y * Stride_;
      for (std::int64_t x = 0; x < Width_; ++x) {
        if (row[x] != colour) return false;
      }
    }
    return true;
  }

  // Whether the surface's pixels equal `expected`, Width pixels a row.
  DOORSKETCH_UNTRACED bool Holds(const std::uint32_t* expected) const {
    for (std::int64_t y = 0; y < Height_; ++y) {
      const std::uint32_t* const row = Data_ + kGuard + y * Stride_;
      const std::uint32_t* const wanted = expected + y * Width_;
      for (std::int64_t x = 0; x < Width_; ++x) {
        if (row[x] != wanted[x]) return false;
      }
    }
    return true;
  }

 private:
  DOORSKETCH_UNTRACED bool Intact(std::int64_t from, std::int64_t to) const {
    for (auto i = from; i < to; ++i) {
      if (Data_[i] != kCanary) return false;
    }
    return true;
  }

  int Width_ = 0;
  int Height_ = 0;
  std::int64_t Stride_ = 0;
  std::vector<std::uint32_t> Pixels_;
  std::uint32_t* Data_ = nullptr;
  std::int64_t Size_ = 0;
};

// The rectangles painted one pixel at a time, the slow obvious way, onto
// `pixels` (width x height, all white).
DOORSKETCH_UNTRACED void PaintPlainly(const TRect* rects, std::size_t count, std::int64_t width,
                                      std::int64_t height, std::uint32_t* pixels) {
  for (std::size_t i = 0; i < count; ++i) {
    std::int64_t x1 = rects[i].X1, y1 = rects[i].Y1, x2 = rects[i].X2, y2 = rects[i].Y2;
    if (x2 < x1) {
      const auto swapped = x1;
      x1 = x2;
      x2 = swapped;
    }
    if (y2 < y1) {
      const auto swapped = y1;
      y1 = y2;
      y2 = swapped;
    }
    const std::int64_t firstY = y1 < 0 ? 0 : y1, endY = y2 > height ? height : y2;
    const std::int64_t firstX = x1 < 0 ? 0 : x1, endX = x2 > width ? width : x2;
    for (std::int64_t y = firstY; y < endY; ++y) {
      for (std::int64_t x = firstX; x < endX; ++x) {
        const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
        pixels[y * width + x] = edge ? kBlack : kWhite;
      }
    }
  }
}

// The messages the plainly read texts call for, in their order.
std::vector<std::string> ExpectedMessages(const door::TDoorSpec& spec) {
  std::vector<std::string> messages;
  if (spec.MullionW < 1) messages.emplace_back("Invalid Mullion Width");
  if (spec.DoorW < 1) messages.emplace_back("Invalid Door Width");
  if (spec.DoorH < 1) messages.emplace_back("Invalid Door Door Height");
  const bool upperTooLow =
      std::int64_t{spec.DoorH} - 2 * std::int64_t{spec.MullionW} < spec.MullionHOB;
  if (spec.MullionHOB < 1 || (messages.empty() && upperTooLow)) {
    messages.emplace_back("Invalid Mullion Height Above Base");
  }
  return messages;
}

// The summary spelled out with plain string arithmetic.
std::vector<std::string> ExpectedLines(const door::TDoorSpec& spec) {
  const std::int64_t mullionW = spec.MullionW;
  const std::int64_t sectionW = (spec.DoorW - (spec.Frames + 1) * mullionW) / spec.Frames;
  const std::int64_t upperH = spec.DoorH - 2 * mullionW - spec.MullionHOB;
  const std::int64_t lowerH = spec.MullionHOB - mullionW;
  const std::string plural = spec.Frames == 1 ? "" : "s";
  using std::to_string;
  return {"Door dimensions: " + to_string(spec.DoorW) + " W x " + to_string(spec.DoorH) +
              " H with " + to_string(spec.Frames) + " sections",
          "Mullion width is " + to_string(spec.MullionW),
          "Upper Section opening" + plural + ": " + to_string(sectionW) + " W x " +
              to_string(upperH) + " H  ",
          "Lower Section opening" + plural + ": " + to_string(sectionW) + " W x " +
              to_string(lowerH) + " H  "};
}

void CheckPassingPress(const TPressInput& input, const door::TDoorSpec& drawn,
                       const door::TDoorSpec& plain, const TEvents& events,
                       const std::vector<TRect>& rects, const TGuardedBuffer& buffer) {
  Require(drawn == plain, "the checks read the texts as the plain reading does");

  TEvents expectedEvents{"surface", "clear"};
  const auto summary = door::DoorSummaryLines(drawn);
  const auto plainLines = ExpectedLines(plain);
  for (std::size_t i = 0; i < summary.size(); ++i) {
    Require(summary[i] == plainLines[i], "the summary spells out the values typed");
    expectedEvents.push_back("add " + summary[i]);
  }
  Require(events == expectedEvents, "a passing press asks for the surface, then replaces lines");

  doortest::TRecordingSurface layout(input.Width, input.Height);
  const auto picture =
      door::LayoutDoorPicture(drawn, door::SectionW(drawn), input.Width, input.Height);
  door::PaintDoorPicture(picture, drawn.Frames, layout);
  Require(rects == layout.Rects, "the press draws the door's layout");
  Require(rects.size() == 1 + 2 * static_cast<std::size_t>(plain.Frames),
          "an outline and two openings per section");

  // The outline starts a tenth of the way in and fills 80 % of the side
  // that governs the scale, and no more than that of the other.
  const TRect& outline = rects.front();
  Require(outline.X1 == input.Width / 10 && outline.Y1 == input.Height / 10,
          "the outline starts a tenth of the way in");
  const auto widthPx = outline.X2 - outline.X1;
  const auto heightPx = outline.Y2 - outline.Y1;
  const auto maxWidthPx = static_cast<int>(std::nearbyint(input.Width * 0.8L));
  const auto maxHeightPx = static_cast<int>(std::nearbyint(input.Height * 0.8L));
  Require(widthPx <= maxWidthPx && heightPx <= maxHeightPx, "the door fits in 80 % of the area");
  Require(widthPx == maxWidthPx || heightPx == maxHeightPx, "one side governs the scale");

  static std::vector<std::uint32_t> expected;  // reused, like the buffer
  const std::int64_t area = std::int64_t{input.Width} * input.Height;
  if (expected.size() < static_cast<std::size_t>(area))
    expected.resize(static_cast<std::size_t>(area));
  Fill(expected.data(), area, kWhite);
  PaintPlainly(rects.data(), rects.size(), input.Width, input.Height, expected.data());
  Require(buffer.Holds(expected.data()), "the raster holds the rectangles' pixels");
}

// FNV-1a over the whole input.
std::uint64_t InputHash(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 0x100000001B3u;
  return hash;
}

bool In32Bits(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

// The shop drawing's values are its lengths, their texts read back in the
// format they were written in, and each chain adds up to its total.
void CheckChains(const door::TDoorSpec& spec, const door::TConstruction& construction,
                 door::TLengthFormat format) {
  const door::TShopDrawing drawing = door::MakeShopDrawing(spec, construction, format);
  std::int64_t chains[2] = {0, 0};
  for (const door::TDimension& dimension : drawing.Dimensions) {
    Require(dimension.Value == dimension.To - dimension.From, "a dimension's value is its length");
    // A length is read in 32 bits; an opening between wide members may lie beyond.
    if (In32Bits(dimension.Value)) {
      Require(door::ReadLength(dimension.Text, format).Steps == dimension.Value,
              "a dimension's text reads back as its value");
    }
    const std::size_t side = dimension.Side == door::TSide::Bottom ? 0 : 1;
    if (dimension.Group == 0) chains[side] += dimension.Value;
  }
  Require(chains[0] == spec.DoorW && chains[1] == spec.DoorH, "the chains add up to the door");
}

// The shop drawing of any door that passed, as the original builds it and
// as `construction` does, and on the sheet of one of them, with no unit
// and in millimetres, no text overlaps another, a line, the title block or
// the margins.
void CheckShopDrawing(const door::TDoorSpec& spec, std::uint8_t choice, std::uint64_t hash) {
  const door::TConstruction construction = doortest::RandomConstruction(hash, spec);
  const std::int32_t step = door::kAllSteps[(hash >> 32) % door::kAllSteps.size()];
  CheckChains(spec, {}, {});
  CheckChains(spec, construction, {step});

  const door::TTextMeasure measure = doortest::FixedAdvanceMeasure();
  door::TDrawingDetails details;
  details.Unit = ((hash >> 62) & 1) != 0 ? door::TUnit::In
                 : (choice & 1) != 0     ? door::TUnit::Mm
                                         : door::TUnit::None;
  details.StepsPerUnit = step;
  details.Paper = (choice & 2) != 0 ? door::TPaper::Letter : door::TPaper::A4;
  details.Allowances = {.Joint = choice >> 4, .Panel = (choice >> 2) & 3};
  if ((hash >> 63) != 0) details.Construction = construction;
  const door::TSheet sheet = door::LayoutSheet(spec, details, "Door Sketch", measure);
  const std::vector<std::string> faults = doortest::SheetFaults(sheet, measure);
  Require(faults.empty(), faults.empty() ? "" : faults.front().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TPressInput input;
  if (!ParseInput(data, size, input)) return 0;
  const door::TDoorFieldTexts texts{input.Texts[0], input.Texts[1], input.Texts[2], input.Texts[3]};

  static TGuardedBuffer buffer;
  buffer.Reset(input.Width, input.Height, input.Stride);
  door::TRasterSurface raster(buffer.Surface(), input.Width, input.Height, input.Stride);
  TRecordingRaster surface(raster);

  TEvents events;
  TRecordingLines lines(events);
  const std::optional<door::TDoorSpec> drawn = door::RunDrawAction(
      texts, input.Index,
      [&]() -> door::TPictureSurface& {
        events.emplace_back("surface");
        return surface;
      },
      [&](std::string_view message) { events.push_back("message " + std::string(message)); },
      lines);
  const bool drew = drawn.has_value();

  Require(buffer.GuardsIntact(), "nothing is written outside the surface's pixels");

  const auto plainValue = [](std::string_view text) {
    return door::fuzz::ReferenceFieldTextToInt(text).value_or(0);
  };
  const door::TDoorSpec plain{.DoorH = plainValue(texts.DoorH),
                              .DoorW = plainValue(texts.DoorW),
                              .Frames = input.Index + 1,
                              .MullionHOB = plainValue(texts.MullionHOB),
                              .MullionW = plainValue(texts.MullionW)};
  const auto messages = ExpectedMessages(plain);
  Require(drew == messages.empty(), "a press draws exactly when no check fails");

  if (!drew) {
    TEvents expectedEvents{"surface"};
    for (const auto& message : messages) expectedEvents.push_back("message " + message);
    Require(events == expectedEvents,
            "a failing press asks for the surface, shows its messages and touches no line");
    Require(surface.Rects.empty(), "a failing press draws no rectangle");
    Require(buffer.AllOf(kWhite), "a failing press leaves the picture white");
    return 0;
  }
  CheckPassingPress(input, *drawn, plain, events, surface.Rects, buffer);
  CheckShopDrawing(plain, data[5], InputHash(data, size));
  return 0;
}
