#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTest>

#include "Application.h"
#include "MainWindow.h"

// What a window benchmark starts with: the program's own start on the
// benchmarks' screen, offscreen at 120 dpi (DOORSKETCH_SCREEN_120DPI), so
// that the figures do not depend on a display; Google Benchmark's flags
// read; and the window, once shown.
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
  // Before the application object exists, which reads it.
  static int& OnBenchScreen(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DOORSKETCH_SCREEN_120DPI);
    return argc;
  }

  TApplication Application_;
  bool Flags_ = false;

 public:
  TForm1 Form = TForm1::Create();
};
