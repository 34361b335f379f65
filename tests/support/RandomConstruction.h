#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Construction.h"
#include "DoorSpec.h"

namespace doortest {

// A construction picked by `seed` for `spec`, within the construction's
// bounds: each member's width left as the mullion, near the mullion's, or
// anywhere up to the door's own size or beyond (so openings and rails come
// out zero or negative too), either build, any remainder rule, horns, any
// infill and timber or none. splitmix64 rather than <random>'s
// distributions, whose results differ between standard libraries, so a
// seed is the same door on every machine.
inline door::TConstruction RandomConstruction(std::uint64_t seed, const door::TDoorSpec& spec) {
  std::uint64_t state = seed;
  const auto next = [&state]() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  };
  const auto upTo = [&](std::uint64_t most) {  // 1 to most
    return static_cast<std::int64_t>(1 + next() % most);
  };
  constexpr std::int64_t kWidest = 2147483647;
  const auto largest =
      static_cast<std::uint64_t>(spec.DoorW > spec.DoorH ? spec.DoorW : spec.DoorH);
  const auto width = [&]() -> std::optional<std::int64_t> {
    switch (next() % 4) {
      case 0:
        return std::nullopt;
      case 1:
        return std::min(kWidest, upTo(2 * static_cast<std::uint64_t>(spec.MullionW)));
      case 2:
        return upTo(largest);
      default:
        return upTo(kWidest);
    }
  };
  const auto infill = [&]() { return static_cast<door::TInfill>(next() % 3); };
  const auto timber = [&]() {
    constexpr std::array<const char*, 3> kMaterials = {"", "Oak", "Sapele, \"FSC\""};
    return door::TTimber{kMaterials[next() % kMaterials.size()], next() % 2 == 0 ? 0 : upTo(100)};
  };

  door::TConstruction construction;
  construction.Widths = {.LeftStile = width(),
                         .RightStile = width(),
                         .TopRail = width(),
                         .BottomRail = width(),
                         .MidRail = width(),
                         .Muntin = width()};
  construction.Build = static_cast<door::TBuild>(next() % 2);
  construction.Remainder = static_cast<door::TRemainder>(next() % 3);
  construction.Horn =
      next() % 4 == 0 ? std::int64_t{1} << 32 : static_cast<std::int64_t>(next() % 50);
  construction.Upper = infill();
  construction.Lower = infill();
  construction.Frame = timber();
  construction.Panels = timber();
  return construction;
}

}  // namespace doortest
