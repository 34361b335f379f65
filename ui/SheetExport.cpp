#include "SheetExport.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <functional>

#include "ShopDrawing.h"
#include "ShopDrawingPainter.h"
#if DOORSKETCH_SVG_EXPORT
#include "ShopDrawingSvg.h"
#endif

namespace {

constexpr int kPngDotsPerInch = 300;

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes through QSaveFile: `write` fills the file, and returns false when
// the drawing could not be made; nothing is left of a failed write.
std::optional<QString> SaveThrough(const QString& fileName,
                                   const std::function<bool(QSaveFile&)>& write) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (!write(file)) {
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : QStringLiteral("the drawing could not be made");
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

// The sheet as the PDF's page would show it, white, at 300 dpi.
bool WriteSheetPng(QIODevice& output, const door::TShopDrawing& drawing) {
  const QPageLayout layout = ShopDrawingPageLayout(drawing);
  const QRectF page = layout.fullRectPoints();
  const QRectF paint = layout.paintRect(QPageLayout::Point);
  constexpr double kDotsPerPoint = kPngDotsPerInch / 72.0;
  QImage image((page.size() * kDotsPerPoint).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(qRound(kPngDotsPerInch / 0.0254));
  image.setDotsPerMeterY(qRound(kPngDotsPerInch / 0.0254));
  {
    QPainter painter(&image);
    painter.scale(kDotsPerPoint, kDotsPerPoint);
    painter.translate(paint.topLeft());
    PaintShopDrawing(painter, drawing, paint.size());
  }
  QImageWriter writer(&output, "png");
  return writer.write(image);
}

// The job's header on a sheet, and the room it takes from the drawing.
QFont TitleFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

bool WriteJobPdf(QIODevice& output, const door::TJob& job) {
  QPdfWriter pdf(&output);
  pdf.setCreator(QStringLiteral("Door Sketch"));
  pdf.setTitle(Text(job.Details.Job));
  return PaintJobSheets(pdf, job);
}

}  // namespace

std::optional<TSheetFormat> SheetFormatOfName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == u"pdf") return TSheetFormat::Pdf;
  if (suffix == u"svg") return TSheetFormat::Svg;
  if (suffix == u"png") return TSheetFormat::Png;
  if (suffix == u"csv") return TSheetFormat::Csv;
  return std::nullopt;
}

QPageLayout JobSheetPageLayout(const door::TJobDoor& door) {
  return ShopDrawingPageLayout(door::MakeShopDrawing(door.Spec));
}

void PaintJobSheet(QPainter& painter, const door::TJobDoor& door, qsizetype sheet, qsizetype sheets,
                   QSizeF area) {
  const double titleHeight = 2 * QFontMetricsF(TitleFont()).height();
  painter.save();
  painter.setFont(TitleFont());
  painter.drawText(QRectF(0, 0, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                   JobSheetTitle(door, sheet, sheets));
  painter.translate(0, titleHeight);
  PaintShopDrawing(painter, door::MakeShopDrawing(door.Spec),
                   QSizeF(area.width(), area.height() - titleHeight));
  painter.restore();
}

bool PaintJobSheets(QPagedPaintDevice& device, const door::TJob& job) {
  const qsizetype sheets = static_cast<qsizetype>(job.Doors.size());
  if (sheets == 0) return false;
  QPainter painter;
  for (qsizetype sheet = 1; sheet <= sheets; ++sheet) {
    const door::TJobDoor& door = job.Doors[static_cast<std::size_t>(sheet - 1)];
    // Each sheet turned to suit its door; a layout applies from the next
    // page begun, so it is set first.
    if (!device.setPageLayout(JobSheetPageLayout(door))) return false;
    if (sheet == 1 ? !painter.begin(&device) : !device.newPage()) return false;
    painter.resetTransform();
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    PaintJobSheet(painter, door, sheet, sheets,
                  device.pageLayout().paintRect(QPageLayout::Point).size());
  }
  return painter.end();
}

QString JobSheetTitle(const door::TJobDoor& door, qsizetype sheet, qsizetype sheets) {
  return QStringLiteral("Door %1, %2 off, sheet %3 of %4")
      .arg(Text(door.Reference))
      .arg(door.Quantity)
      .arg(sheet)
      .arg(sheets);
}

std::optional<QString> WriteDoorSheet(const QString& fileName, TSheetFormat format,
                                      const door::TJobDetails& /*details*/,
                                      const door::TDoorSpec& spec) {
  const door::TShopDrawing drawing = door::MakeShopDrawing(spec);
  switch (format) {
    case TSheetFormat::Pdf:
      return SaveThrough(fileName,
                         [&](QSaveFile& file) { return WriteShopDrawingPdf(file, drawing); });
    case TSheetFormat::Png:
      return SaveThrough(fileName, [&](QSaveFile& file) { return WriteSheetPng(file, drawing); });
    case TSheetFormat::Svg:
#if DOORSKETCH_SVG_EXPORT
      return SaveThrough(fileName,
                         [&](QSaveFile& file) { return WriteShopDrawingSvg(file, drawing); });
#else
      return QStringLiteral("this build of Door Sketch writes no SVG drawings");
#endif
    case TSheetFormat::Csv:
      break;
  }
  return QStringLiteral("this build of Door Sketch writes no cut list");
}

std::optional<QString> WriteJobSheets(const QString& fileName, TSheetFormat format,
                                      const door::TJob& job) {
  if (job.Doors.empty()) return QStringLiteral("the job has no doors");
  if (format == TSheetFormat::Pdf) {
    return SaveThrough(fileName, [&](QSaveFile& file) { return WriteJobPdf(file, job); });
  }
  if (format == TSheetFormat::Csv)
    return QStringLiteral("this build of Door Sketch writes no cut list");
  return QStringLiteral("a job's sheets are written as PDF (.pdf)");
}
