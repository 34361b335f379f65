#pragma once

#include <functional>
#include <string_view>

#include "DoorSpec.h"

namespace door {

// Shows one message to the user and returns once they have closed it.
using TMessageFunction = std::function<void(std::string_view message)>;

// The checks a door's numbers must pass to be drawn, whoever read them: the
// window's fields, the command line or a job file. Calls `showMessage` once
// for every failed check, always in this order: mullion width, door width,
// door height, mullion height above base. The relation of the mullion's
// height to the door's is only tested when the others passed. Frames is
// not checked: every reader gives 1 to 4 by its own rule.
bool CheckDoorSpec(const TDoorSpec& spec, const TMessageFunction& showMessage);

}  // namespace door
