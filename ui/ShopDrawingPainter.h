#pragma once

#include <QSizeF>

#include "ShopDrawing.h"

class QPainter;

// Paints the core's shop drawing with QPainter: the door's rectangles black
// on white as in the picture, thin dimension lines with their values, and
// the summary as a caption.

// The measures of the drawing's text on a page whose area inside the
// margins is `area` points, as the core lays a page out with them.
door::TPageSpec ShopDrawingPageSpec(QSizeF area);

// Paints a page laid out in points; the painter's origin is the top-left
// corner of the area, `width` points wide, that the page was laid out in.
void PaintShopDrawing(QPainter& painter, const door::TShopDrawingPage& page, double width);
