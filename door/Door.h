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
// lines. For taking a door away, MakeShopDrawing gives the same rectangles
// in the door's units with its dimensions, LayoutShopDrawingPage places
// them on a page, and ExportTarget names the file. A TJob holds the doors
// of an order (Job.h); CheckDoorSpec is the checks alone, for doors read
// from elsewhere than the fields.

#include "DoorChecks.h"
#include "DoorPicture.h"
#include "DoorSpec.h"
#include "DoorSummary.h"
#include "DrawAction.h"
#include "ExportName.h"
#include "FieldConversion.h"
#include "Job.h"
#include "PictureSurface.h"
#include "RasterSurface.h"
#include "ReadDoorSpec.h"
#include "ShopDrawing.h"
