// The SVG writer of a build whose Qt has no Qt SVG: a name ending in .svg
// still asks for one.
#include "SheetSvg.h"

std::optional<QString> WriteSheetSvg(QIODevice&, const door::TSheet&, const QString&,
                                     const QString&) {
  return QStringLiteral("this build of Door Sketch writes no SVG drawings");
}
