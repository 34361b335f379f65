#include "ReadDoorSpec.h"

#include <algorithm>

#include "FieldConversion.h"

namespace door {

TReadDoorSpecResult ReadDoorSpec(const TDoorFieldTexts& texts, int selectedIndex,
                                 const TMessageFunction& showMessage) {
  TReadDoorSpecResult result;
  TDoorSpec& spec = result.Spec;
  // The radio group always has one of its four items chosen; clamping keeps a
  // caller's slip from turning into a division by zero.
  spec.Frames = std::clamp(selectedIndex, 0, 3) + 1;
  // Converting says nothing, so all four are read before the first message.
  spec.MullionW = FieldTextToInt(texts.MullionW);
  spec.MullionHOB = FieldTextToInt(texts.MullionHOB);
  spec.DoorW = FieldTextToInt(texts.DoorW);
  spec.DoorH = FieldTextToInt(texts.DoorH);
  result.Ok = CheckDoorSpec(spec, showMessage);
  return result;
}

}  // namespace door
