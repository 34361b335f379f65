#pragma once

#include <QString>
#include <optional>

#include "ShopDrawing.h"
#include "ShopDrawingSheet.h"

class QIODevice;

// Whether this build writes SVG: a Qt cross-built for Windows may lack
// Qt SVG (see the top-level CMakeLists.txt), and then the save dialog
// offers no SVG type.
inline constexpr bool kWritesSvg = DOORSKETCH_SVG_EXPORT != 0;

// The drawing as an SVG document of one page, its sheet, at its real size
// in millimetres, written to `output`. Nothing when written; otherwise why
// not (in a build without Qt SVG, always that it cannot).
std::optional<QString> WriteShopDrawingSvg(QIODevice& output, const door::TShopDrawing& drawing,
                                           const TShopDrawingSheet& sheet);
