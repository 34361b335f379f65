// One press of "Draw it" with the window's initial values, beside its floor:
// a plain fill of exactly the pixels the press writes. The difference is
// what the checks, the layout, the summary lines and the raster surface's
// outline handling cost on top of the memory traffic.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Door.h"
#include "RatioReporter.h"
#include "TestSurfaces.h"

namespace {

constexpr int kWidth = 609;
constexpr int kHeight = 617;
const door::TDoorFieldTexts kInitialTexts{"35", "500", "1018", "2100"};
constexpr int kInitialIndex = 1;

constexpr const char* kPressName = "PressInitialDoor";
constexpr const char* kFloorName = "FillSamePixels";

using doortest::TLines;
using doortest::TRecordingSurface;
using doortest::TRect;

// The rectangles of the initial press, clipped to the surface: each one's
// covered area is what the press writes, overlaps counted every time.
std::vector<TRect> InitialPressRects() {
  TRecordingSurface recorder(kWidth, kHeight);
  TLines lines;
  door::RunDrawAction(
      kInitialTexts, kInitialIndex, [&]() -> door::TPictureSurface& { return recorder; },
      [](std::string_view) {}, lines);
  std::vector<TRect> clipped;
  for (TRect r : recorder.Rects) {
    if (r.X2 < r.X1) std::swap(r.X1, r.X2);
    if (r.Y2 < r.Y1) std::swap(r.Y1, r.Y2);
    r = {std::max(r.X1, 0), std::max(r.Y1, 0), std::min(r.X2, kWidth), std::min(r.Y2, kHeight)};
    if (r.X1 < r.X2 && r.Y1 < r.Y2) clipped.push_back(r);
  }
  return clipped;
}

std::int64_t PixelsWritten(const std::vector<TRect>& rects) {
  std::int64_t pixels = 0;
  for (const TRect& r : rects) pixels += std::int64_t{r.X2 - r.X1} * (r.Y2 - r.Y1);
  return pixels;
}

void ReportPixels(benchmark::State& state, std::int64_t pixels) {
  state.SetItemsProcessed(state.iterations() * pixels);
  state.SetBytesProcessed(state.iterations() * pixels *
                          static_cast<std::int64_t>(sizeof(std::uint32_t)));
  state.counters["pixels"] = static_cast<double>(pixels);
}

void PressInitialDoor(benchmark::State& state) {
  // One surface for all presses, never cleared, as in the window.
  std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
  door::TRasterSurface surface(pixels.data(), kWidth, kHeight, kWidth);
  const door::TSurfaceProvider provider = [&]() -> door::TPictureSurface& { return surface; };
  const door::TMessageFunction showMessage = [](std::string_view) {};
  TLines lines;
  for (auto _ : state) {
    const std::optional<door::TDoorSpec> drawn =
        door::RunDrawAction(kInitialTexts, kInitialIndex, provider, showMessage, lines);
    benchmark::DoNotOptimize(drawn);
    benchmark::ClobberMemory();
  }
  ReportPixels(state, PixelsWritten(InitialPressRects()));
}

// White, because a fill of all-ones bytes is the cheapest there is (the
// compiler turns it into memset): a floor, not a rival.
void FillSamePixels(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
  const std::vector<TRect> rects = InitialPressRects();
  for (auto _ : state) {
    for (const TRect& r : rects) {
      for (int y = r.Y1; y < r.Y2; ++y) {
        std::uint32_t* const row = pixels.data() + std::size_t{kWidth} * static_cast<unsigned>(y);
        std::fill(row + r.X1, row + r.X2, door::TRasterSurface::kWhite);
      }
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  ReportPixels(state, PixelsWritten(rects));
}

BENCHMARK(PressInitialDoor)->Name(kPressName);
BENCHMARK(FillSamePixels)->Name(kFloorName);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter(kPressName, kFloorName, "press / floor", "at most 1.2");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
