#pragma once

#include "DoorSpec.h"

namespace door {

// The door the window opens with, and the one the command line draws for
// the values it is not given: its fields' first texts are these numbers in
// decimal, its section count's first choice Frames.
inline constexpr TDoorSpec kInitialDoor{
    .DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35};

}  // namespace door
