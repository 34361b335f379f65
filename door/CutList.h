#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DoorSpec.h"

namespace door {

// The pieces to cut for one door. Convention: stiles run the door's full
// height; rails run between the stiles; vertical mullions between the
// rails; horizontal mullions between the vertical members. Every member is
// as wide as the mullion, but the right stile, which is as wide as the
// picture draws it (the mullion width plus the remainder of the division).
struct TCutPiece {
  std::string Name;
  std::int64_t Quantity = 0;
  std::int64_t Length = 0;  // along the piece; an opening's height
  std::int64_t Width = 0;
  // Zero or negative as drawn (the checks let such doors through): listed,
  // never dropped, and marked on the sheet. Judged before the allowances,
  // since a groove's depth does not make a missing opening real.
  bool AsDrawnEmpty = false;
  friend bool operator==(const TCutPiece&, const TCutPiece&) = default;
};

// Added to the drawing's sizes: Joint at each end of a member that joins
// another (a tenon's length), Panel on each side of an opening (a groove's
// depth). Each must lie within +/-2^32 so no sum can overflow.
struct TAllowances {
  std::int64_t Joint = 0;
  std::int64_t Panel = 0;
  friend bool operator==(const TAllowances&, const TAllowances&) = default;
};

// In the order Stile, Top rail, Bottom rail, Vertical mullion, Horizontal
// mullion, Upper opening, Lower opening; equal pieces merged. `spec` must
// have passed the checks of ReadDoorSpec.
std::vector<TCutPiece> MakeCutList(const TDoorSpec& spec, const TAllowances& allowances);

// Rows of the same name and sizes become one, with their quantities added,
// at the place of the first; rows of quantity 0 go. (A job's list, which
// also keeps the doors each row comes from, merges by itself:
// MakeJobCutList.)
std::vector<TCutPiece> MergeCutPieces(const std::vector<TCutPiece>& pieces);

// The width of the right stile as the picture draws it: the mullion width
// plus what dividing the width into the sections leaves (negative when the
// sections come out negative, as the division truncates toward zero).
constexpr std::int64_t RightStileW(const TDoorSpec& spec) {
  return std::int64_t{spec.DoorW} - spec.Frames * (std::int64_t{spec.MullionW} + SectionW(spec));
}

}  // namespace door
