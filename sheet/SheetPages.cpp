/*
 * Lays a door out as a sheet, and puts a finished sheet on a paged device or into an image. The
 * makers settle the measure, the paper and the program's name and leave the layout to
 * door::LayoutSheet; both ways of painting end in PaintSheet, once the painter is scaled so that
 * one unit is one point. The paper table is read in both directions: from a printer's page size to
 * the sheet's paper, and back.
 */
#include "SheetPages.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <array>
#include <cmath>

#include "SheetPainter.h"

namespace {

struct TPaperId {
  door::TPaper Paper;
  QPageSize::PageSizeId Id;
};
constexpr std::array kPapers = {TPaperId{door::TPaper::A4, QPageSize::A4},
                                TPaperId{door::TPaper::A3, QPageSize::A3},
                                TPaperId{door::TPaper::Letter, QPageSize::Letter}};

QPageSize::PageSizeId IdOf(door::TPaper paper) {
  for (const TPaperId& row : kPapers) {
    if (row.Paper == paper) return row.Id;
  }
  return QPageSize::A4;
}

}  // namespace

door::TSheet MakeSheet(const door::TDoorSpec& spec, const door::TDrawingDetails& details) {
  return MakeSheet(spec, details, SheetTextMeasure());
}

door::TSheet MakeSheet(const door::TDoorSpec& spec, const door::TDrawingDetails& details,
                       const door::TTextMeasure& measure, std::int32_t doorsOff) {
  return door::LayoutSheet(spec, details, "Door Sketch " DOORSKETCH_VERSION, measure, doorsOff);
}

door::TSheet MakeSheetFor(const door::TDoorSpec& spec, door::TDrawingDetails details,
                          const QPageLayout& printerLayout) {
  // `details` is this call's own copy, so a new paper here leaves the caller's as it was.
  for (const TPaperId& row : kPapers) {
    if (printerLayout.pageSize().id() == row.Id) details.Paper = row.Paper;
  }
  return MakeSheet(spec, details);
}

QPageLayout SheetPageLayout(const door::TSheet& sheet) {
  return PaperPageLayout(sheet.Paper, sheet.Landscape);
}

QPageLayout PaperPageLayout(door::TPaper paper, bool landscape) {
  const double m = door::kSheetMargin;
  QPageLayout layout(QPageSize(IdOf(paper)),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(m, m, m, m), QPageLayout::Point);
  // In full page mode the margins do not move the painter's origin, which PaintSheetPage needs at
  // the paper's corner.
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

bool PaintSheetPage(QPagedPaintDevice& device, const door::TSheet& sheet) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the paper's corner, in the device's pixels; the
  // sheet is laid out in points.
  painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  PaintSheet(painter, sheet);
  return painter.end();
}

QImage SheetImage(const door::TSheet& sheet, int dpi) {
  const double perPoint = dpi / 72.0;
  // A sheet 595 points wide at 144 dpi is 595 * 2 = 1190 pixels wide.
  QImage image(static_cast<int>(std::lround(sheet.Width * perPoint)),
               static_cast<int>(std::lround(sheet.Height * perPoint)), QImage::Format_RGB32);
  // An inch is 0.0254 m, so 300 dpi gives 11811 dots per metre.
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new QImage holds undefined pixels, and rounding can leave an edge that the sheet's own white
  // does not cover.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(perPoint, perPoint);
  PaintSheet(painter, sheet);
  return image;
}
