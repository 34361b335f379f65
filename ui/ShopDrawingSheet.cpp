#include "ShopDrawingSheet.h"

#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "ShopDrawingPainter.h"

TShopDrawingSheet ShopDrawingSheet(const door::TShopDrawing& drawing) {
  const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                            ? QPageSize::Letter
                            : QPageSize::A4);
  TShopDrawingSheet portrait{
      QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
      {}};
  portrait.Page = LayOutShopDrawing(drawing, portrait.Layout);
  TShopDrawingSheet landscape = portrait;
  landscape.Layout.setOrientation(QPageLayout::Landscape);
  landscape.Page = LayOutShopDrawing(drawing, landscape.Layout);
  // As door::PrefersLandscape chooses: sideways only when larger.
  return landscape.Page.Scale > portrait.Page.Scale ? landscape : portrait;
}

door::TShopDrawingPage LayOutShopDrawing(const door::TShopDrawing& drawing,
                                         const QPageLayout& layout) {
  return door::LayoutShopDrawingPage(
      drawing, ShopDrawingPageSpec(layout.paintRect(QPageLayout::Point).size()));
}

bool PaintShopDrawingPage(QPagedPaintDevice& device, const door::TShopDrawingPage& page) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the top-left corner inside the margins, in the
  // device's pixels; the drawing is laid out in points.
  painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  PaintShopDrawing(painter, page, device.pageLayout().paintRect(QPageLayout::Point).width());
  return painter.end();
}
