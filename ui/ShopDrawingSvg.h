#pragma once

#include "Sheet.h"

class QIODevice;
class QString;

// The sheet as an SVG document of one page, the paper's size, written to
// `output`. False when the document could not be made.
bool WriteSheetSvg(QIODevice& output, const door::TSheet& sheet, const QString& title,
                   const QString& description);
