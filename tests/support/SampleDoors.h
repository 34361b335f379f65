#pragma once

// The doors the tests draw again and again, as the core takes them. The
// window's tests enter them through doortest::EntryOf (FormDriver.h).

#include "DoorSpec.h"

namespace doortest {

// The window's start values: 1018 wide, 2100 high, two sections.
inline constexpr door::TDoorSpec kInitialDoor{
    .DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 500, .MullionW = 35};
inline constexpr door::TDoorSpec kFourSections{
    .DoorH = 2100, .DoorW = 1018, .Frames = 4, .MullionHOB = 500, .MullionW = 35};
// The mullion's lower edge inside the bottom border: the lower openings are
// -15 high, their corners reversed.
inline constexpr door::TDoorSpec kMullionInBorder{
    .DoorH = 2100, .DoorW = 1018, .Frames = 2, .MullionHOB = 20, .MullionW = 35};
// Wider than high: its sheet is turned to landscape.
inline constexpr door::TDoorSpec kWideDoor{
    .DoorH = 1000, .DoorW = 3000, .Frames = 3, .MullionHOB = 400, .MullionW = 50};

// The largest square the checks let through, of four sections: the mullion
// as wide as two of them can be.
inline constexpr door::TDoorSpec kLargestDoor{
    .DoorH = 2147483647, .DoorW = 2147483647, .Frames = 4, .MullionHOB = 1, .MullionW = 1073741823};

}  // namespace doortest
