#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

#include "Job.h"
#include "ShopDrawing.h"

class QPagedPaintDevice;
class QPainter;

// The sheets of doors and jobs written to files without a window: what
// the command line exports, and what the Job window's Export Job writes.
// One door is the window's own shop drawing (ShopDrawingPainter); a job is
// one PDF of a sheet per door, each headed "Door D3, 2 off, sheet 3 of
// 12", painted and written page by page so that a long job costs no more
// memory than its first sheet.

enum class TSheetFormat { Pdf, Svg, Png, Csv };

// By the name's extension, in any case; nothing for any other name.
std::optional<TSheetFormat> SheetFormatOfName(const QString& fileName);

// One door's sheet. Returns why not when it could not be written; the
// file is then left as it was.
std::optional<QString> WriteDoorSheet(const QString& fileName, TSheetFormat format,
                                      const door::TJobDetails& details,
                                      const door::TDoorSpec& spec);

// The job's sheets (PDF). Returns why not when they could not be written.
std::optional<QString> WriteJobSheets(const QString& fileName, TSheetFormat format,
                                      const door::TJob& job);

// One door's sheet of a job: its page, and the drawing laid out in points
// inside the margins below the sheet's heading. Made and painted one at a
// time, so that a long job holds one sheet at once.
struct TJobSheet {
  QPageLayout Layout;
  door::TShopDrawingPage Page;
};
TJobSheet MakeJobSheet(const door::TJobDoor& door);
// With the painter's origin at the corner inside the margins, in points.
void PaintJobSheet(QPainter& painter, const TJobSheet& sheet, const QString& title);

// The job's sheets on a PDF writer or a printer, a page per door, each
// page painted and handed to the device before the next is made. False
// when the device cannot be painted on, or the job has no doors.
bool PaintJobSheets(QPagedPaintDevice& device, const door::TJob& job);

// What heads a door's sheet in a job.
QString JobSheetTitle(const door::TJobDoor& door, qsizetype sheet, qsizetype sheets);
