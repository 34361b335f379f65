#include "SheetExport.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "CoreText.h"
#include "SaveThrough.h"
#include "ShopDrawing.h"
#include "ShopDrawingPainter.h"
#include "ShopDrawingPdf.h"
#include "ShopDrawingSheet.h"
#include "ShopDrawingSvg.h"

namespace {

constexpr int kPngDotsPerInch = 300;

// The sheet as the PDF's page shows it, white, at 300 dpi.
std::optional<QString> WriteSheetPng(QIODevice& output, const TShopDrawingSheet& sheet) {
  const QRectF page = sheet.Layout.fullRectPoints();
  const QRectF paint = sheet.Layout.paintRect(QPageLayout::Point);
  constexpr double kDotsPerPoint = kPngDotsPerInch / 72.0;
  QImage image((page.size() * kDotsPerPoint).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(qRound(kPngDotsPerInch / 0.0254));
  image.setDotsPerMeterY(qRound(kPngDotsPerInch / 0.0254));
  {
    QPainter painter(&image);
    painter.scale(kDotsPerPoint, kDotsPerPoint);
    painter.translate(paint.topLeft());
    PaintShopDrawing(painter, sheet.Page, paint.width());
  }
  QImageWriter writer(&output, "png");
  if (writer.write(image)) return std::nullopt;
  return writer.errorString();
}

// The line heading a job's sheet, and the room it takes from the drawing.
QFont TitleFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

double TitleHeight() { return 2 * QFontMetricsF(TitleFont()).height(); }

std::optional<QString> WriteJobPdf(QIODevice& output, const door::TJob& job) {
  QPdfWriter pdf(&output);
  pdf.setCreator(QStringLiteral("Door Sketch"));
  pdf.setTitle(QtText(job.Details.Job));
  if (PaintJobSheets(pdf, job)) return std::nullopt;
  return QStringLiteral("the sheets could not be made");
}

const QString kNoCutList = QStringLiteral("this build of Door Sketch writes no cut list");

}  // namespace

std::optional<TSheetFormat> SheetFormatOfName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == u"pdf") return TSheetFormat::Pdf;
  if (suffix == u"svg") return TSheetFormat::Svg;
  if (suffix == u"png") return TSheetFormat::Png;
  if (suffix == u"csv") return TSheetFormat::Csv;
  return std::nullopt;
}

TJobSheet MakeJobSheet(const door::TJobDoor& door) {
  const door::TShopDrawing drawing = door::MakeShopDrawing(door.Spec);
  // The sheet's page, turned as the door's own sheet is, with the drawing
  // laid out in what the heading leaves.
  TJobSheet sheet{ShopDrawingSheet(drawing).Layout, {}};
  const QSizeF area = sheet.Layout.paintRect(QPageLayout::Point).size();
  sheet.Page = door::LayoutShopDrawingPage(
      drawing, ShopDrawingPageSpec(QSizeF(area.width(), area.height() - TitleHeight())));
  return sheet;
}

void PaintJobSheet(QPainter& painter, const TJobSheet& sheet, const QString& title) {
  const double width = sheet.Layout.paintRect(QPageLayout::Point).width();
  painter.save();
  painter.setFont(TitleFont());
  painter.drawText(QRectF(0, 0, width, TitleHeight()), Qt::AlignLeft | Qt::AlignTop, title);
  painter.translate(0, TitleHeight());
  PaintShopDrawing(painter, sheet.Page, width);
  painter.restore();
}

bool PaintJobSheets(QPagedPaintDevice& device, const door::TJob& job) {
  const qsizetype sheets = static_cast<qsizetype>(job.Doors.size());
  if (sheets == 0) return false;
  QPainter painter;
  for (qsizetype number = 1; number <= sheets; ++number) {
    const door::TJobDoor& door = job.Doors[static_cast<std::size_t>(number - 1)];
    const TJobSheet sheet = MakeJobSheet(door);
    // A layout applies from the next page begun, so it is set first.
    if (!device.setPageLayout(sheet.Layout)) return false;
    if (number == 1 ? !painter.begin(&device) : !device.newPage()) return false;
    painter.resetTransform();
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    PaintJobSheet(painter, sheet, JobSheetTitle(door, number, sheets));
  }
  return painter.end();
}

QString JobSheetTitle(const door::TJobDoor& door, qsizetype sheet, qsizetype sheets) {
  return QStringLiteral("Door %1, %2 off, sheet %3 of %4")
      .arg(QtText(door.Reference))
      .arg(door.Quantity)
      .arg(sheet)
      .arg(sheets);
}

std::optional<QString> WriteDoorSheet(const QString& fileName, TSheetFormat format,
                                      const door::TJobDetails& /*details*/,
                                      const door::TDoorSpec& spec) {
  if (format == TSheetFormat::Csv) return kNoCutList;
  const door::TShopDrawing drawing = door::MakeShopDrawing(spec);
  const TShopDrawingSheet sheet = ShopDrawingSheet(drawing);
  return SaveThrough(fileName, [&](QSaveFile& file) -> std::optional<QString> {
    switch (format) {
      case TSheetFormat::Pdf:
        return WriteShopDrawingPdf(file, drawing, sheet);
      case TSheetFormat::Svg:
        return WriteShopDrawingSvg(file, drawing, sheet);
      case TSheetFormat::Png:
        return WriteSheetPng(file, sheet);
      case TSheetFormat::Csv:
        break;
    }
    return kNoCutList;
  });
}

std::optional<QString> WriteJobSheets(const QString& fileName, TSheetFormat format,
                                      const door::TJob& job) {
  if (job.Doors.empty()) return QStringLiteral("the job has no doors");
  if (format == TSheetFormat::Csv) return kNoCutList;
  if (format != TSheetFormat::Pdf)
    return QStringLiteral("a job's sheets are written as PDF (.pdf)");
  return SaveThrough(fileName, [&](QSaveFile& file) { return WriteJobPdf(file, job); });
}
