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
  bool ok = true;
  const auto reject = [&](std::string_view message) {
    showMessage(message);
    ok = false;
  };

  spec.MullionW = FieldTextToInt(texts.MullionW);
  if (spec.MullionW < 1) reject("Invalid Mullion Width");

  spec.MullionHOB = FieldTextToInt(texts.MullionHOB);  // checked last, against the height

  spec.DoorW = FieldTextToInt(texts.DoorW);
  if (spec.DoorW < 1) reject("Invalid Door Width");

  spec.DoorH = FieldTextToInt(texts.DoorH);
  if (spec.DoorH < 1) reject("Invalid Door Door Height");

  // The relation is only meaningful once the other values are known good.
  // In 64 bits, so a huge mullion width cannot wrap the difference positive.
  constexpr auto kMessage = "Invalid Mullion Height Above Base";
  if (spec.MullionHOB < 1) {
    reject(kMessage);
  } else if (ok && std::int64_t{spec.DoorH} - 2 * std::int64_t{spec.MullionW} < spec.MullionHOB) {
    reject(kMessage);
  }

  result.Ok = ok;
  return result;
}

}  // namespace door
