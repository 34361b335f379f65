#pragma once

#include <cstdint>

namespace door {

// The five door inputs. They are 32-bit because that is what a field can
// hold; everything derived from them is computed in 64 bits so that no
// combination of valid inputs can overflow.
struct TDoorSpec {
  std::int32_t DoorH = 0;
  std::int32_t DoorW = 0;
  std::int32_t Frames = 0;  // number of vertical sections, 1 to 4
  std::int32_t MullionHOB = 0;
  std::int32_t MullionW = 0;

  friend bool operator==(const TDoorSpec&, const TDoorSpec&) = default;
};

// Width of one opening; the remainder of the division is dropped
// (truncation toward zero, so it may come out zero or negative).
constexpr std::int64_t SectionW(const TDoorSpec& spec) {
  const std::int64_t members = (std::int64_t{spec.Frames} + 1) * spec.MullionW;
  return (std::int64_t{spec.DoorW} - members) / spec.Frames;
}

// Height of each upper opening.
constexpr std::int64_t UpperH(const TDoorSpec& spec) {
  return std::int64_t{spec.DoorH} - 2 * std::int64_t{spec.MullionW} - spec.MullionHOB;
}

// Height of each lower opening; negative when the mullion sits inside the
// bottom border, which is drawn and reported as it is.
constexpr std::int64_t LowerH(const TDoorSpec& spec) {
  return std::int64_t{spec.MullionHOB} - spec.MullionW;
}

}  // namespace door
