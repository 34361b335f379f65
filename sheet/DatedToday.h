#pragma once

#include "DrawingDetails.h"

// The details as a sheet shows them: an empty date is today's, in ISO
// 8601. Here rather than in the core, which reads no clock, and rather
// than beside the kept settings, so that the command line's writers need
// no settings store.
door::TDrawingDetails DatedToday(door::TDrawingDetails details);
