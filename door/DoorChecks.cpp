#include "DoorChecks.h"

#include <cstdint>

namespace door {

bool CheckDoorSpec(const TDoorSpec& spec, const TMessageFunction& showMessage) {
  bool ok = true;
  const auto reject = [&](std::string_view message) {
    showMessage(message);
    ok = false;
  };

  if (spec.MullionW < 1) reject("Invalid Mullion Width");
  if (spec.DoorW < 1) reject("Invalid Door Width");
  if (spec.DoorH < 1) reject("Invalid Door Door Height");

  // The relation is only meaningful once the other values are known good.
  // In 64 bits, so a huge mullion width cannot wrap the difference positive.
  constexpr auto kMessage = "Invalid Mullion Height Above Base";
  if (spec.MullionHOB < 1) {
    reject(kMessage);
  } else if (ok && std::int64_t{spec.DoorH} - 2 * std::int64_t{spec.MullionW} < spec.MullionHOB) {
    reject(kMessage);
  }
  return ok;
}

}  // namespace door
