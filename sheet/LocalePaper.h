#pragma once

#include "DrawingDetails.h"

// The paper a sheet is on when none is chosen: Letter where US measures
// are the custom, A4 elsewhere, for the window's sheets, the command
// line's and a new job's alike.
door::TPaper LocalePaper();
