#pragma once

#include <QImage>
#include <QPageLayout>
#include <cstdint>

#include "DoorSpec.h"
#include "DrawingDetails.h"
#include "Sheet.h"
#include "TextMeasure.h"

class QPagedPaintDevice;

// The shop drawing on its sheet of paper, laid out by the core once per
// export in the sheet's typeface; the writers, the image and the printer
// paint the result.

// The sheet of a door with these details (the date as it is to be shown).
door::TSheet MakeSheet(const door::TDoorSpec& spec, const door::TDrawingDetails& details);
// The same with the texts measured by `measure` (SheetTextMeasure), so
// that a run of sheets measures each of its texts once; a job's door made
// `doorsOff` times over has its cut list per door (door::LayoutSheet).
door::TSheet MakeSheet(const door::TDoorSpec& spec, const door::TDrawingDetails& details,
                       const door::TTextMeasure& measure, std::int32_t doorsOff = 1);

// The same on the paper a printer's dialog chose, where it is one the
// sheet knows (A4, A3, Letter); on any other, the details' own paper.
door::TSheet MakeSheetFor(const door::TDoorSpec& spec, door::TDrawingDetails details,
                          const QPageLayout& printerLayout);

// The paper the sheet is laid out on, turned as it is, with the sheet's
// margins for a print dialog to show; painted on the whole page all the
// same, since the sheet keeps inside its margins by itself.
QPageLayout SheetPageLayout(const door::TSheet& sheet);
// The same for any page of ours on `paper`.
QPageLayout PaperPageLayout(door::TPaper paper, bool landscape);

// One page on a PDF writer or a printer, the whole paper (a printer is
// set to paint its full page). False when the device cannot be painted on.
bool PaintSheetPage(QPagedPaintDevice& device, const door::TSheet& sheet);

// The same page as an image at `dpi`, white under everything.
QImage SheetImage(const door::TSheet& sheet, int dpi);
