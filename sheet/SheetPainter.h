#pragma once

#include "JobSheets.h"
#include "Sheet.h"
#include "TextMeasure.h"

class QPainter;

// Paints the core's laid-out sheet with QPainter: the door's rectangles
// black on white as in the picture, thin dimension lines with their
// values, the cut list and the title block, long values elided to their
// cells.

// The widths of texts in the sheet's typeface, for the core's layout, so
// that what it keeps apart is what gets painted. Each text is measured
// once for the measure and its copies: keep one for a run of sheets.
door::TTextMeasure SheetTextMeasure();

// The painter's units are points, origin at the paper's top-left corner.
void PaintSheet(QPainter& painter, const door::TSheet& sheet);

// A job's cut list sheet as the core laid it out, in the same units and
// typeface: its bold texts in bold, its title block ruled.
void PaintCutListSheet(QPainter& painter, const door::TCutListPage& sheet);
