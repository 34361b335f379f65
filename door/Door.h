#pragma once

// The door layout: everything one press of "Draw it" does, with no window
// toolkit in sight.
//
// Texts in, messages, lines and rectangles out. RunDrawAction takes the
// four field texts and the chosen section count, converts each text
// (FieldConversion), checks the values and reports each bad one through the
// message function (ReadDoorSpec), then, when all are good, fits the door
// into the picture surface (LayoutDoorPicture), issues its rectangles
// (PaintDoorPicture) and hands the four summary lines (DoorSummaryLines) to
// the text area. TRasterSurface turns rectangles into pixels for any 32-bit
// buffer; the window supplies the buffer, the message function and the
// lines. For taking a door away, a TConstruction beside the five numbers
// says how it is made (member widths, what runs through, where the
// division's remainder goes, horns, panels or glass, timber; Construction.h,
// whose defaults are the original's door) and BuildDoor works out its
// members and openings; from these MakeShopDrawing gives the rectangles in
// the door's units with chains of dimensions that add up, MakeCutList the
// pieces to cut (CutListCsv writes them), and LayoutSheet places all of it
// on a sheet of paper to scale, with the notes and the title block the
// drawing details fill (TDrawingDetails, which carries the construction),
// measuring texts with the painter's own function so that none overlaps;
// ExportTarget names the file. Every length a sheet or a CSV writes is
// written by Length.h in the details' step (LengthFormatOf): a door
// counted in sixteenths of an inch reads "80 1/4" on its sheet and "80.25"
// in its CSV, one in whole units as it always has (the window's summary
// keeps the original's texts). A TJob holds the doors of an order, each
// with its own construction (Job.h); its cut list goes by stock, marked
// and totalled (JobStock.h), with a first-fit cutting plan from stock
// lengths (CuttingPlan.h) and a stock list for the timber yard
// (StockList.h). A piece that cannot be cut (ImpossiblePieces, in
// CutList.h) is drawn and listed as it is, and said so wherever it goes
// out. CheckDoorSpec is the checks alone, for doors read from elsewhere
// than the fields.

#include "Construction.h"
#include "CutList.h"
#include "CutListCsv.h"
#include "CuttingPlan.h"
#include "DoorChecks.h"
#include "DoorPicture.h"
#include "DoorSpec.h"
#include "DoorSummary.h"
#include "DrawAction.h"
#include "DrawingDetails.h"
#include "DrawingScale.h"
#include "ExportName.h"
#include "FieldConversion.h"
#include "Job.h"
#include "JobCutList.h"
#include "JobStock.h"
#include "PictureSurface.h"
#include "RasterSurface.h"
#include "ReadDoorSpec.h"
#include "Sheet.h"
#include "ShopDrawing.h"
#include "StockList.h"
