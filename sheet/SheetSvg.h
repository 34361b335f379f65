#pragma once

#include <QString>
#include <optional>

#include "Sheet.h"

class QIODevice;

// Whether this build writes SVG: a Qt cross-built for Windows may lack
// Qt SVG (see the top-level CMakeLists.txt), and then the save dialog
// offers no SVG type and Copy puts no SVG on the clipboard.
inline constexpr bool kWritesSvg = DOORSKETCH_SVG_EXPORT != 0;

// The sheet as an SVG document of one page, at the paper's real size,
// written to `output`. Nothing when written; otherwise why not (in a
// build without Qt SVG, always that it cannot).
std::optional<QString> WriteSheetSvg(QIODevice& output, const door::TSheet& sheet,
                                     const QString& title, const QString& description);
