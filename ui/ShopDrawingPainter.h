#pragma once

#include <QPageLayout>
#include <QSizeF>

#include "ShopDrawing.h"

class QIODevice;
class QString;
class QPagedPaintDevice;
class QPainter;

// Paints the core's shop drawing with QPainter: the door's rectangles black
// on white as in the picture, thin dimension lines with their values, and
// the summary as a caption. The painter's units are points, with the
// origin at the top-left corner of an area of `area` points.
void PaintShopDrawing(QPainter& painter, const door::TShopDrawing& drawing, QSizeF area);

// The page a drawing goes on: the locale's paper (Letter where US measures
// are the custom, A4 elsewhere), turned whichever way the drawing comes out
// larger, with margins of 15 mm.
QPageLayout ShopDrawingPageLayout(const door::TShopDrawing& drawing);

// One page on a PDF writer or a printer, inside the margins of the device's
// own page layout. False when the device cannot be painted on.
bool PaintShopDrawingPage(QPagedPaintDevice& device, const door::TShopDrawing& drawing);

// The drawing as a PDF document of one page (ShopDrawingPageLayout), written
// to `output`. False when the document could not be made.
bool WriteShopDrawingPdf(QIODevice& output, const door::TShopDrawing& drawing);
