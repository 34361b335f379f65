#pragma once

// The sheet room: the core's laid-out sheet in, pages and files out, with
// Qt Gui alone. SheetPages puts a door's sheet on its paper (turned,
// with margins) and SheetPainter paints the core's lines and texts,
// measured by SheetTextWidths; SheetPdf and SheetSvg write
// them; this header writes a door's and a job's sheets (and the CSV) in
// one piece through SaveThrough, the one atomic save. DatedToday fills in
// the date, so no writer reads the settings.

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "DrawingDetails.h"
#include "ExportName.h"
#include "Job.h"
#include "Sheet.h"
#include "StockList.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// The sheets of doors and jobs written to files without a window: what
// the command line exports, and what the Job window's Export Job and Print
// Job make. One door is the window's own sheet (SheetPages); a job
// is one PDF of a sheet per door, its title block's Door row saying which
// ("D3, 2 off, sheet 3 of 12"), then the job's cut list on sheets of its
// own (door::LayoutJobCutList lays them out; this paints). Each page is painted and handed to the
// device before the next is made, so a long job costs no more memory than one sheet and its cut
// list.

// The resolution of a saved or copied PNG: a sheet a printer does justice.
inline constexpr int kSheetImageDpi = 300;

// By the name's extension, in any case; nothing for any other name.
std::optional<door::TExportFormat> SheetFormatOfName(const QString& fileName);

// One door's sheet in `format`, or its cut list as CSV, as Save As and the
// command line write it: titled with the summary's first line, the SVG
// described by its four lines. Made in memory and written in one piece,
// so that a write the system cuts short (a full disk, a file size limit)
// shows as fewer bytes written even where the writer would not say so
// (the SVG generator's text stream).
std::optional<QString> WriteDoorSheetTo(QIODevice& output, door::TExportFormat format,
                                        const door::TSheet& sheet, const door::TDoorSpec& spec,
                                        door::TUnit unit);

// The same, to a file. Returns why not when it could not be written; the
// file is then left as it was.
std::optional<QString> WriteDoorSheet(const QString& fileName, door::TExportFormat format,
                                      const door::TDrawingDetails& details,
                                      const door::TDoorSpec& spec);

// How far a job's pages have come, told after each page: the pages done
// and the pages in all. False stops the work.
using TJobProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// The job's sheets (PDF) or its cut list (CSV). Stopped by `progress`, it
// writes nothing and leaves any old file as it was.
std::optional<QString> WriteJobSheets(const QString& fileName, door::TExportFormat format,
                                      const door::TJob& job, const TJobProgress& progress = {});

// The job's stock list for the timber yard, with its cutting plan when
// one is asked for (door::StockListCsv).
std::optional<QString> WriteStockList(const QString& fileName, const door::TJob& job,
                                      const std::optional<door::TStockRequest>& plan);

// One page of a job: its paper, what is painted on it, in points from the
// paper's corner, and its place among the job's pages (from 1).
struct TJobPage {
  QPageLayout Layout;
  std::function<void(QPainter&)> Paint;
  std::int64_t Number = 0;
  std::int64_t Count = 0;
};
// Hands the job's pages to `take` in order, made one at a time: the door
// sheets, then the cut list's. Stops, false, when `take` does; false too
// for a job of no doors.
bool ForEachJobPage(const door::TJob& job, const std::function<bool(const TJobPage&)>& take);

// The job's sheets on a PDF writer or a printer. False when the device
// cannot be painted on, a page cannot be begun, `progress` stops it, or
// the job has no doors.
bool PaintJobSheets(QPagedPaintDevice& device, const door::TJob& job,
                    const TJobProgress& progress = {});
