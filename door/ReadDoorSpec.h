#pragma once

#include <string_view>

#include "DoorChecks.h"
#include "DoorSpec.h"

namespace door {

// The four field texts as the user typed them.
struct TDoorFieldTexts {
  std::string_view MullionW;
  std::string_view MullionHOB;
  std::string_view DoorW;
  std::string_view DoorH;
};

struct TReadDoorSpecResult {
  TDoorSpec Spec;
  bool Ok = false;
};

// Converts the inputs and checks them (CheckDoorSpec), calling
// `showMessage` once for every failed check, always in this order: mullion
// width, door width, door height, mullion height above base. `selectedIndex` is the chosen item of
// the section count, 0 to 3.
TReadDoorSpecResult ReadDoorSpec(const TDoorFieldTexts& texts, int selectedIndex,
                                 const TMessageFunction& showMessage);

}  // namespace door
