#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QTest>

#include "MainWindow.h"

// What a window benchmark starts with: the application on the benchmarks'
// own screen, offscreen at 120 dpi (DOORSKETCH_SCREEN_120DPI), so that the
// figures do not depend on a display; the program's device pixel ratios;
// Google Benchmark's flags read; and the window, once shown.
class TWindowBench {
 public:
  TWindowBench(int& argc, char** argv) : Application_(OnBenchScreen(argc), argv) {
    benchmark::Initialize(&argc, argv);
    Flags_ = !benchmark::ReportUnrecognizedArguments(argc, argv);
  }

  // Shows the window; false on unknown flags or when it never appears.
  bool ShowForm() {
    if (!Flags_) return false;
    Form.show();
    return QTest::qWaitForWindowExposed(&Form);
  }

 private:
  // Before the application object exists, as both settings must be.
  static int& OnBenchScreen(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DOORSKETCH_SCREEN_120DPI);
    TForm1::UseWholeDevicePixelRatios();
    return argc;
  }

  QApplication Application_;
  bool Flags_ = false;

 public:
  TForm1 Form;
};
