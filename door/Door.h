#pragma once

// The door layout: everything one press of "Draw it" does, with no window
// toolkit in sight, and everything the workshop's sheet is made of.
//
// Texts in, messages, lines and rectangles out. RunDrawAction takes the
// four field texts and the chosen section count, converts each text
// (FieldConversion), checks the values and reports each bad one through the
// message function (ReadDoorSpec), then, when all are good, fits the door
// into the picture surface (LayoutDoorPicture), issues its rectangles
// (PaintDoorPicture) and hands the four summary lines (DoorSummaryLines) to
// the text area. TRasterSurface turns rectangles into pixels for any 32-bit
// buffer; the window supplies the buffer, the message function and the
// lines. kInitialDoor (InitialDoor.h) is the door the fields start with.
//
// For taking a door away, a TConstruction (Construction.h; its fields as
// texts in ConstructionTexts.h) says how it is made beside its five
// numbers: BuildDoor works out every member and opening once, MakeShopDrawing
// gives the rectangles in the door's units with chains of dimensions that
// add up, MakeCutList the pieces to cut (CutListCsv writes them), and
// LayoutSheet places all of it on a sheet of paper to scale
// (DimensionLayout: the chains read in the order of their spans;
// CutListTable; TitleBlock), with the title block the drawing details fill
// (TDrawingDetails; their fields as texts in DetailTexts.h), measuring texts
// with the painter's own function so that none overlaps. Sizes are whole
// counts of a step (Length.h: inches to 1/16 or 1/32, written as reduced
// fractions), so the arithmetic is exact; the scales are metric or inch
// ones (DrawingScale). ExportTarget names the file. A TJob holds the doors
// of an order (Job.h), each with its own construction; MakeJobCutList its
// pieces, which go by stock, marked and totalled (JobStock.h), with a
// first-fit cutting plan from stock lengths (CuttingPlan.h), a stock list
// for the timber yard (StockList.h) and LayoutJobCutList its cut list's
// sheets (JobSheets.h). A piece that cannot be cut (ImpossiblePieces, in
// CutList.h) is drawn and listed as it is, and said so wherever it goes
// out. CheckDoorSpec is the checks alone, for doors read from elsewhere
// than the fields. Bounds.h holds the largest values every front end
// takes.

#include "Bounds.h"
#include "Construction.h"
#include "ConstructionTexts.h"
#include "CutList.h"
#include "CutListCsv.h"
#include "DetailTexts.h"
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
#include "InitialDoor.h"
#include "Job.h"
#include "JobCutList.h"
#include "JobSheets.h"
#include "Length.h"
#include "JobStock.h"
#include "PictureSurface.h"
#include "RasterSurface.h"
#include "ReadDoorSpec.h"
#include "Sheet.h"
#include "ShopDrawing.h"
#include "StockList.h"
