#pragma once

#include "ShopDrawing.h"

class QIODevice;

// The drawing as an SVG document of one page (ShopDrawingPageLayout),
// written to `output`. False when the document could not be made.
bool WriteShopDrawingSvg(QIODevice& output, const door::TShopDrawing& drawing);
