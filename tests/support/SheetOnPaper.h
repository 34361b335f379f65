#pragma once

// The sheet as its files and the printer must show it, worked out from the
// sheet's plain values alone: the paper it is on, the texts it paints, and
// the doors whose sheets the tests read back.

#include <QSizeF>
#include <QStringList>

#include "Sheet.h"

namespace doortest {

// The paper the sheet is on, as turned, in millimetres.
QSizeF PaperMillimetres(const door::TSheet& sheet);

// Every text the sheet paints, in painting order, empty ones left out.
QStringList SheetTexts(const door::TSheet& sheet);

// A row of a QTest table for each door whose sheet is read back, in the
// column "spec" (a door::TDoorSpec): the initial door, four sections, the
// mullion in the border, a wide door on a landscape sheet.
void SheetDoorRows();

}  // namespace doortest
