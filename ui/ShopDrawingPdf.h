#pragma once

#include <QString>
#include <optional>

#include "ShopDrawing.h"
#include "ShopDrawingSheet.h"

class QIODevice;

// The drawing as a PDF document of one page, its sheet, written to
// `output`, titled with the caption's first line. Nothing when written;
// otherwise why not.
std::optional<QString> WriteShopDrawingPdf(QIODevice& output, const door::TShopDrawing& drawing,
                                           const TShopDrawingSheet& sheet);
