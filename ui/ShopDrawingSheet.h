#pragma once

#include <QPageLayout>

#include "ShopDrawing.h"

class QPagedPaintDevice;

// The shop drawing on its sheet of paper: the locale's paper (Letter where
// US measures are the custom, A4 elsewhere), turned whichever way the
// drawing comes out larger, with margins of 15 mm, and the drawing laid out
// on it in points. Laid out once per export; the writers and the printer
// paint the result.
struct TShopDrawingSheet {
  QPageLayout Layout;
  door::TShopDrawingPage Page;  // inside the margins, origin at their corner
};

TShopDrawingSheet ShopDrawingSheet(const door::TShopDrawing& drawing);

// The drawing laid out inside the margins of another page (a printer's, as
// its dialog left it).
door::TShopDrawingPage LayOutShopDrawing(const door::TShopDrawing& drawing,
                                         const QPageLayout& layout);

// One page on a PDF writer or a printer, inside the margins of the device's
// own page layout, which the page was laid out for. False when the device
// cannot be painted on.
bool PaintShopDrawingPage(QPagedPaintDevice& device, const door::TShopDrawingPage& page);
