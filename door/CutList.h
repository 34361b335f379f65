#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Construction.h"
#include "DoorSpec.h"
#include "Length.h"

namespace door {

// The pieces to cut for one door. Convention: stiles run the door's full
// height; rails run between the stiles; the vertical mullions (muntins)
// and the horizontal mullion (mid rail) as the construction builds them,
// by default the vertical ones between the rails and the horizontal one
// in pieces between the vertical members. Each member is as wide as the
// construction makes it, by default the mullion's width, but the right
// stile, which by default is as wide as the picture draws it (the
// mullion width plus the remainder of the division).
struct TCutPiece {
  std::string Name;
  std::int64_t Quantity = 0;
  std::int64_t Length = 0;  // along the piece; an opening's height
  std::int64_t Width = 0;
  // Zero or negative as drawn (the checks let such doors through): listed,
  // never dropped, and marked on the sheet. Judged before the allowances,
  // since a groove's depth does not make a missing opening real.
  bool AsDrawnEmpty = false;
  // The timber's, when the construction names one: 0 and empty when not.
  std::int64_t Thickness = 0;
  std::string Material{};
  friend bool operator==(const TCutPiece&, const TCutPiece&) = default;
};

// Added to the drawing's sizes: Joint at each end of a member that joins
// another (a tenon's length), Panel on each side of an opening or a panel
// (a groove's depth), Glass on each side of a glass (a rebate's depth,
// negative for a clearance). Each must lie within +/-2^32 so no sum can
// overflow.
struct TAllowances {
  std::int64_t Joint = 0;
  std::int64_t Panel = 0;
  std::int64_t Glass = 0;
  friend bool operator==(const TAllowances&, const TAllowances&) = default;
};

// In the order Stile, Top rail, Bottom rail, Vertical mullion, Horizontal
// mullion, the upper openings, the lower openings (named for what fills
// them: "Upper opening", "Lower panel", "Upper glass"); equal pieces
// merged. A stile is as long as the door and a horn at each end. `spec`
// must have passed the checks of ReadDoorSpec.
std::vector<TCutPiece> MakeCutList(const TDoorSpec& spec, const TAllowances& allowances,
                                   const TConstruction& construction = {});

// Rows of the same name, sizes and timber become one, with their
// quantities added, at the place of the first; rows of quantity 0 go. (A
// job's list, which also keeps the doors each row comes from, merges by
// itself: MakeJobCutList.)
std::vector<TCutPiece> MergeCutPieces(const std::vector<TCutPiece>& pieces);

// Whether a piece names a timber, so a list's timber columns have
// something to say.
bool HasTimber(const TCutPiece& piece);

// Whether a piece cannot be cut: empty as drawn, or zero or negative once
// its allowances are added (a glass's clearance larger than the glass).
// Such a piece is listed as any other but counted in no total, and what
// goes out of the program says so.
bool CannotBeCut(const TCutPiece& piece);

// Why a piece cannot be cut, for a list's Note column: "zero or negative
// as drawn", "zero or negative with its allowances"; empty for a piece
// that can be.
std::string_view CutNote(const TCutPiece& piece);

// A piece of one door that cannot be cut, with the sizes that make it so:
// as drawn when it is empty as drawn, else with its allowances. An
// opening's, a panel's or a glass's length is its height.
struct TImpossiblePiece {
  std::string Name;
  std::int64_t Length = 0;
  std::int64_t Width = 0;
  bool AsDrawn = true;
  bool Infill = false;  // an opening, a panel or a glass
  friend bool operator==(const TImpossiblePiece&, const TImpossiblePiece&) = default;
};

// The door's pieces that cannot be cut, in the cut list's order, equal
// ones once. Empty for every door whose pieces can all be cut.
std::vector<TImpossiblePiece> ImpossiblePieces(const TDoorSpec& spec, const TAllowances& allowances,
                                               const TConstruction& construction = {});

// "Lower opening is -10 high: it cannot be cut", "Stile is 0 wide: it
// cannot be cut", "Upper glass is -4 wide with its allowances: it cannot
// be cut": the sizes that are zero or negative, in `format`.
std::string ImpossiblePieceText(const TImpossiblePiece& piece, TLengthFormat format);

// The width of the right stile as the picture draws it: the mullion width
// plus what dividing the width into the sections leaves (negative when the
// sections come out negative, as the division truncates toward zero).
constexpr std::int64_t RightStileW(const TDoorSpec& spec) {
  return std::int64_t{spec.DoorW} - spec.Frames * (std::int64_t{spec.MullionW} + SectionW(spec));
}

}  // namespace door
