#pragma once

#include <QImage>
#include <QPageLayout>

#include "DoorSummary.h"
#include "DrawingDetails.h"
#include "Sheet.h"

class QIODevice;
class QString;
class QPagedPaintDevice;
class QPainter;

// The summary lines as one text, joined by line breaks, blanks kept: the
// drawing's description, and what Copy puts on the clipboard.
QString SummaryText(const door::TDoorSummary& lines);

// The widths of texts in the sheet's typeface, for the core's layout, so
// that what it keeps apart is what gets painted.
door::TTextMeasure SheetTextMeasure();

// The sheet of a door with these details (the date as it is to be shown),
// measured in the sheet's typeface.
door::TSheet MakeSheet(const door::TDoorSpec& spec, const door::TDrawingDetails& details);

// Paints the core's laid-out sheet with QPainter: the door's rectangles
// black on white as in the picture, thin dimension lines with their
// values, the cut list and the title block, long values elided to their
// cells. The painter's units are points, origin at the paper's top-left
// corner.
void PaintSheet(QPainter& painter, const door::TSheet& sheet);

// The paper the sheet is laid out on, turned as it is, with no margins of
// its own: the sheet keeps its own.
QPageLayout SheetPageLayout(const door::TSheet& sheet);

// One page on a PDF writer or a printer, the whole paper. False when the
// device cannot be painted on.
bool PaintSheetPage(QPagedPaintDevice& device, const door::TSheet& sheet);

// The sheet as a PDF document of one page, written to `output`. False when
// the document could not be made.
bool WriteSheetPdf(QIODevice& output, const door::TSheet& sheet, const QString& title);

// The same page as an image at `dpi`, white under everything.
QImage SheetImage(const door::TSheet& sheet, int dpi);
