// One press of "Draw it" through the window, offscreen on a 120 dpi screen:
// a click of DrawBtn until the picture area has repainted, beside the core
// press alone on a raster of the picture area's size. The difference is
// what the window adds: reading the fields, the memo's four lines and the
// repaint of what the press changed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "Door.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "RatioReporter.h"
#include "TestSurfaces.h"
#include "WindowBench.h"

namespace {

constexpr const char* kCorePressName = "CorePress";
constexpr const char* kWindowPressName = "WindowPress";

// Counts the paint events a widget gets.
class TPaintCounter final : public QObject {
 public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  long Count() const { return Count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count_;
    return false;
  }

 private:
  long Count_ = 0;
};

// The initial values, as the window starts with them, on a surface as large
// as the window's picture area.
void CorePress(benchmark::State& state, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  door::TRasterSurface surface(pixels.data(), width, height, width);
  const door::TSurfaceProvider provider = [&]() -> door::TPictureSurface& { return surface; };
  const door::TMessageFunction showMessage = [](std::string_view) {};
  doortest::TLines lines;
  for (auto _ : state) {
    const std::optional<door::TDoorSpec> drawn =
        door::RunDrawAction({"35", "500", "1018", "2100"}, 1, provider, showMessage, lines);
    benchmark::DoNotOptimize(drawn);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(width) + " x " + std::to_string(height));
}

// The window's first press makes its bitmap; the presses timed here draw on
// it again, as every later press of a user does.
void WindowPress(benchmark::State& state, TForm1& form) {
  TPaintCounter paints(*form.Image1);
  for (auto _ : state) {
    const long before = paints.Count();
    form.DrawBtn->click();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (paints.Count() == before) {
      if (std::chrono::steady_clock::now() > deadline) {
        state.SkipWithError("the picture area did not repaint after the press");
        return;
      }
      QCoreApplication::processEvents();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The picture area is 609 x 617 pixels on the benchmarks' screen.
  TWindowBench bench(argc, argv);
  if (!bench.ShowForm()) return 1;
  TForm1& form = bench.Form;
  form.DrawBtn->click();
  const QImage picture = form.Image1->Picture();

  benchmark::RegisterBenchmark(kCorePressName, CorePress, picture.width(), picture.height());
  benchmark::RegisterBenchmark(kWindowPressName, WindowPress, std::ref(form));
  TRatioReporter reporter(kWindowPressName, kCorePressName, "window press / core press", "");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
