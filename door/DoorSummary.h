#pragma once

#include <array>
#include <string>

#include "DoorSpec.h"

namespace door {

using TDoorSummary = std::array<std::string, 4>;

// The four lines the text area shows after a drawing: the door's size and
// section count, the mullion width, and the size of the upper and the lower
// openings. Lines 3 and 4 end in two blanks.
TDoorSummary DoorSummaryLines(const TDoorSpec& spec);

}  // namespace door
