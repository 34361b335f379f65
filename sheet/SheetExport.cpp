/*
 * Turns doors and jobs into painted pages or files. ForEachJobPage makes a job's pages one by one
 * and hands each to a callback; PaintJobSheets is such a user, painting them on a paged device,
 * and WriteJobPdf runs it on a PDF writer. The functions given a file name write through
 * SaveThrough. Writers return nothing on success and a reason on failure, while the page functions
 * return a bool, which WriteJobPdf turns into a reason so that the new file is dropped.
 */
#include "SheetExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <string>

#include "CoreText.h"
#include "CutListCsv.h"
#include "DatedToday.h"
#include "DoorSummary.h"
#include "JobCutList.h"
#include "JobSheets.h"
#include "JobStock.h"
#include "SaveThrough.h"
#include "SheetPages.h"
#include "SheetPainter.h"
#include "SheetPdf.h"
#include "SheetSvg.h"
#include "StockList.h"

namespace {

std::optional<QString> WriteBytes(QIODevice& output, const std::string& bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  // A count short of the size is a failure just as -1 is.
  if (output.write(bytes.data(), size) == size) return std::nullopt;
  return output.errorString();
}

std::optional<QString> WriteSheetPng(QIODevice& output, const door::TSheet& sheet) {
  QImageWriter writer(&output, "png");
  if (writer.write(SheetImage(sheet, kSheetImageDpi))) return std::nullopt;
  return writer.errorString();
}

const QString kTitle = QStringLiteral("Door Sketch");
// As a door's sheet names the program in its title block.
const std::string kProgram = "Door Sketch " DOORSKETCH_VERSION;

// Titled with the job's name, or where it has none the file's.
std::optional<QString> WriteJobPdf(QIODevice& output, const door::TJob& job, const QString& title,
                                   const TJobProgress& progress) {
  QPdfWriter pdf(&output);
  pdf.setCreator(kTitle);
  pdf.setTitle(job.Details.Job.empty() ? title : QtText(job.Details.Job));
  // A stop asked for by `progress` ends in the same reason as a device that cannot be painted on.
  if (PaintJobSheets(pdf, job, progress)) return std::nullopt;
  return QStringLiteral("the sheets could not be made");
}

}  // namespace

std::optional<door::TExportFormat> SheetFormatOfName(const QString& fileName) {
  // Only the last part of the path is handed on, so a dot in a folder's name cannot pass for an
  // extension.
  return door::ExportFormatOfName(CoreText(QFileInfo(fileName).fileName()));
}

bool ForEachJobPage(const door::TJob& job, const std::function<bool(const TJobPage&)>& take) {
  if (job.Doors.empty()) return false;
  // One for the whole job: its doors share most of their texts.
  const door::TTextMeasure measure = SheetTextMeasure();
  // Laid out before the first door's sheet is made, because every page states the total and that
  // depends on how many sheets the cut list takes.
  door::TJobCutListLayout cutList = door::LayoutJobCutList(job, measure, kProgram);
  cutList.Details = DatedToday(cutList.Details);
  const std::int64_t sheets = door::JobSheetCount(job, cutList);
  std::int64_t number = 0;
  for (const door::TJobDoor& door : job.Doors) {
    // Each door as its own construction builds it.
    door::TDrawingDetails details = DatedToday(door::SheetDetails(job, door));
    // `number` goes up here, before the page below reads it, and runs on into the cut list: three
    // doors are 1 to 3, and the cut list starts at 4.
    details.DoorRef = door::JobSheetDoor(door, ++number, sheets);
    const door::TSheet sheet = MakeSheet(door.Spec, details, measure, door.Quantity);
    // The paint function refers to this round's `sheet`, so `take` must call it before returning
    // and not keep it for later.
    if (!take({SheetPageLayout(sheet), [&](QPainter& painter) { PaintSheet(painter, sheet); },
               number, sheets})) {
      return false;
    }
  }
  const QPageLayout layout = PaperPageLayout(cutList.Paper, false);
  for (std::int64_t index = 0; index < cutList.Sheets(); ++index) {
    const door::TCutListPage sheet = door::CutListPage(cutList, index, ++number, sheets);
    if (!take({layout, [&](QPainter& painter) { PaintCutListSheet(painter, sheet); }, number,
               sheets})) {
      return false;
    }
  }
  return true;
}

bool PaintJobSheets(QPagedPaintDevice& device, const door::TJob& job,
                    const TJobProgress& progress) {
  QPainter painter;
  bool first = true;
  const bool painted = ForEachJobPage(job, [&](const TJobPage& page) {
    // A layout applies from the next page begun, so it is set first.
    if (!device.setPageLayout(page.Layout)) return false;
    // begin opens the device's first page itself, so newPage is called only from the second page
    // on.
    if (first ? !painter.begin(&device) : !device.newPage()) return false;
    first = false;
    // Pages are painted in points, 72 to the inch: on a device of 1200 dpi the scale is 1200 / 72,
    // about 16.7. Without the reset each page's scale would multiply the one before it.
    painter.resetTransform();
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    page.Paint(painter);
    // Asked after painting, so the page's number is also the count of pages done; an empty
    // `progress` lets the work go on.
    return !progress || progress(page.Number, page.Count);
  });
  // end comes first in the condition so that the painter is ended even when the pages were stopped
  // halfway. The painter is inactive when begin failed or no page came, as for a job of no doors.
  return painter.isActive() ? painter.end() && painted : false;
}

std::optional<QString> WriteDoorSheetTo(QIODevice& output, door::TExportFormat format,
                                        const door::TSheet& sheet, const door::TDoorSpec& spec,
                                        door::TUnit unit) {
  const door::TDoorSummary summary = door::DoorSummaryLines(spec);
  const QString title = QtText(summary.front());
  QByteArray content;
  QBuffer buffer(&content);
  buffer.open(QIODevice::WriteOnly);
  // Called on the spot, so that each format returns its own reason to one check; `output` is not
  // touched until the whole content has been made.
  const std::optional<QString> failure = [&]() -> std::optional<QString> {
    switch (format) {
      case door::TExportFormat::Pdf:
        return WriteSheetPdf(buffer, sheet, title);
      case door::TExportFormat::Svg:
        return WriteSheetSvg(buffer, sheet, title, SummaryText(summary));
      case door::TExportFormat::Png:
        return WriteSheetPng(buffer, sheet);
      case door::TExportFormat::Csv:
        return WriteBytes(buffer,
                          door::CutListCsv(sheet.Pieces, door::UnitText(unit), sheet.Format));
    }
    // Reached only by a value outside the four formats.
    return QStringLiteral("unknown file type");
  }();
  if (failure) return failure;
  if (output.write(content) != content.size()) return output.errorString();
  return std::nullopt;
}

std::optional<QString> WriteDoorSheet(const QString& fileName, door::TExportFormat format,
                                      const door::TDrawingDetails& details,
                                      const door::TDoorSpec& spec) {
  // Made before SaveThrough is called, so the date is settled before the file is opened.
  const door::TSheet sheet = MakeSheet(spec, DatedToday(details));
  return SaveThrough(fileName, [&](QIODevice& file) {
    return WriteDoorSheetTo(file, format, sheet, spec, details.Unit);
  });
}

std::optional<QString> WriteJobSheets(const QString& fileName, door::TExportFormat format,
                                      const door::TJob& job, const TJobProgress& progress) {
  // Refused here for a reason of its own; ForEachJobPage would only return false, which ends in
  // WriteJobPdf's general message.
  if (job.Doors.empty()) return QStringLiteral("the job has no doors");
  if (format == door::TExportFormat::Csv) {
    const std::string csv =
        door::JobCutListCsv(door::MakeJobStock(job), door::UnitText(job.Details.Unit),
                            door::LengthFormatOf(job.Details));
    return SaveThrough(fileName, [&](QIODevice& file) { return WriteBytes(file, csv); });
  }
  if (format != door::TExportFormat::Pdf)
    return QStringLiteral("a job's sheets are written as PDF (.pdf)");
  // Serves as the PDF's title when the job has no name: "kitchen.v2.pdf" gives "kitchen.v2".
  const QString title = QFileInfo(fileName).completeBaseName();
  return SaveThrough(fileName,
                     [&](QIODevice& file) { return WriteJobPdf(file, job, title, progress); });
}

std::optional<QString> WriteStockList(const QString& fileName, const door::TJob& job,
                                      const std::optional<door::TStockRequest>& plan) {
  // The waste percent travels inside `job`, through MakeJobStock; `plan` holds only the stock
  // length and the kerf, and without it the list has no cutting plan.
  const std::string csv = door::StockListCsv(door::MakeJobStock(job), job.Details, plan);
  return SaveThrough(fileName, [&](QIODevice& file) { return WriteBytes(file, csv); });
}
