// A job's PDF against its floor, and the job file at its largest.
//
//   job_export_bench sheets N     the job's PDF of N doors (PaintJobSheets)
//   job_export_bench floor N      the same pages' lines and texts, recorded
//                                 beforehand (QPicture) and only replayed
//                                 onto a QPdfWriter: the cost of the PDF
//                                 itself, with no layout
//   job_export_bench file N       saving and opening a job file of N doors
//   ... N built                   the same with every door of a construction
//                                 of its own (member widths, the mid rail
//                                 through, panels and glass, timber), drawn
//                                 member by member
//
// Each run is timed several times; the median is printed with the peak
// resident memory of the process (getrusage), which is why each size runs
// in a process of its own (bench/job-export runs them all).

#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "JobFile.h"
#include "SheetExport.h"

namespace {

constexpr int kRuns = 5;

// A joiner's construction, a little different for each door.
door::TConstruction BuiltAs(int i) {
  door::TConstruction construction;
  construction.Widths.LeftStile = construction.Widths.RightStile = 95 + i % 5;
  construction.Widths.TopRail = 95;
  construction.Widths.BottomRail = 195 + i % 7;
  construction.Widths.MidRail = 170;
  construction.Build = i % 2 == 0 ? door::TBuild::MidRailThrough : door::TBuild::MuntinsThrough;
  construction.Remainder = static_cast<door::TRemainder>(i % 3);
  construction.Horn = 25;
  construction.Upper = door::TInfill::Glass;
  construction.Lower = door::TInfill::Panel;
  construction.Frame = {"Oak", 44};
  construction.Panels = {"Oak", 18};
  return construction;
}

// Doors of every kind the window can draw, in turn; built, each of a
// construction of its own.
door::TJob MakeJob(int doors, bool built) {
  door::TJob job;
  job.Doors.reserve(static_cast<std::size_t>(doors));
  for (int i = 0; i < doors; ++i) {
    const std::int32_t frames = 1 + i % 4;
    job.Doors.push_back({"D" + std::to_string(i + 1),
                         1 + i % 3,
                         {2000 + i % 500, 800 + (i * 7) % 900, frames, 400 + i % 300, 35}});
    if (built) job.Doors.back().Construction = BuiltAs(i);
  }
  if (built) job.Details.Allowances = {.Joint = 30, .Panel = 10, .Glass = -2};
  return job;
}

double MedianSeconds(const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "failed: %s\n", what);
  std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool built = argc == 4 && std::string_view(argv[3]) == "built";
  if (argc != 3 && !built) {
    std::fprintf(stderr, "usage: %s sheets|floor|file DOORS [built]\n", argv[0]);
    return 2;
  }
  const std::string_view mode = argv[1];
  const int doors = std::atoi(argv[2]);
  Require(doors > 0, "a positive number of doors");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QTemporaryDir dir;
  Require(dir.isValid(), "a temporary folder");
  const door::TJob job = MakeJob(doors, built);
  const QString pdf = dir.filePath(QStringLiteral("job.pdf"));

  if (mode == "sheets") {
    const double seconds = MedianSeconds([&] {
      Require(!WriteJobSheets(pdf, door::TExportFormat::Pdf, job), "the job's PDF written");
    });
    std::printf("sheets %d: %.3f ms per sheet, %.1f ms in all, peak %ld KiB\n", doors,
                1000 * seconds / doors, 1000 * seconds, PeakKiB());
  } else if (mode == "floor") {
    std::vector<QPicture> pictures;
    std::vector<QPageLayout> layouts;
    pictures.reserve(job.Doors.size() + 16);
    ForEachJobPage(job, [&](const TJobPage& page) {
      layouts.push_back(page.Layout);
      pictures.emplace_back();
      QPainter recorder(&pictures.back());
      page.Paint(recorder);
      return true;
    });
    const double seconds = MedianSeconds([&] {
      QFile file(pdf);
      Require(file.open(QIODevice::WriteOnly), "the floor's file");
      QPdfWriter writer(&file);
      QPainter painter;
      for (std::size_t i = 0; i < pictures.size(); ++i) {
        writer.setPageLayout(layouts[i]);
        Require(i == 0 ? painter.begin(&writer) : writer.newPage(), "a page");
        painter.resetTransform();
        painter.scale(writer.logicalDpiX() / 72.0, writer.logicalDpiY() / 72.0);
        painter.drawPicture(0, 0, pictures[i]);
      }
      painter.end();
    });
    std::printf("floor %d: %.3f ms per sheet, %.1f ms in all, peak %ld KiB (pages held)\n", doors,
                1000 * seconds / doors, 1000 * seconds, PeakKiB());
  } else if (mode == "file") {
    const QString name = dir.filePath(QStringLiteral("job.doorjob"));
    const double save = MedianSeconds([&] { Require(!jobfile::WriteJobFile(name, job), "saved"); });
    const double open = MedianSeconds(
        [&] { Require(std::holds_alternative<door::TJob>(jobfile::ReadJobFile(name)), "opened"); });
    std::printf("file %d doors (%lld bytes): save %.1f ms, open %.1f ms, peak %ld KiB\n", doors,
                static_cast<long long>(QFileInfo(name).size()), 1000 * save, 1000 * open,
                PeakKiB());
  } else {
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
  }
  return 0;
}
