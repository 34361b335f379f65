#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DoorSpec.h"

namespace door {

// How a door is made, beside its five numbers: the width of each member,
// which members run through, where the division's remainder goes, the
// horns, what fills each row of openings and the timber. Every part left
// at its default is the original program's door (every member as wide as
// the mullion, the vertical mullions through between the rails, the
// remainder in the right stile, open openings, no timber named), so a
// default TConstruction changes no output.

// Which member runs through where the mid rail (the horizontal mullion)
// and the muntins (the vertical mullions) cross.
enum class TBuild {
  MuntinsThrough,  // each muntin from top rail to bottom rail; the mid rail in pieces
  MidRailThrough,  // the mid rail from stile to stile; each muntin in two, above and below it
};

// Where the width left over by dividing the room between the stiles into
// equal openings goes.
enum class TRemainder {
  RightStile,  // all of it widens the right stile
  Stiles,      // half to each stile, an odd unit to the right one
  // One unit to each of the leftmost openings, so openings differ by one
  // at most and the stiles keep their widths; the leftmost, so the wider
  // ones come first in the chain below the drawing.
  Openings,
};

// What fills a row of openings.
enum class TInfill { Opening, Panel, Glass };

// A member's width; none is "as the mullion".
struct TMemberWidths {
  std::optional<std::int64_t> LeftStile{}, RightStile{}, TopRail{}, BottomRail{};
  std::optional<std::int64_t> MidRail{};  // the horizontal mullion
  std::optional<std::int64_t> Muntin{};   // each vertical mullion
  friend bool operator==(const TMemberWidths&, const TMemberWidths&) = default;
};

// A timber for the cut list: empty and 0 when not given.
struct TTimber {
  std::string Material{};
  std::int64_t Thickness = 0;
  friend bool operator==(const TTimber&, const TTimber&) = default;
};

// Widths are 1 to 2^31 - 1 like the mullion's, Horn 0 to 2^32 and
// thicknesses 0 to 2^32, so with the 32-bit door numbers every sum stays
// far inside 64 bits.
struct TConstruction {
  TMemberWidths Widths{};
  TBuild Build = TBuild::MuntinsThrough;
  TRemainder Remainder = TRemainder::RightStile;
  // Extra length at each end of each stile, cut off after glueing; not
  // drawn, since the drawing is the door as finished.
  std::int64_t Horn = 0;
  TInfill Upper = TInfill::Opening;
  TInfill Lower = TInfill::Opening;
  TTimber Frame{};   // stiles, rails and mullions
  TTimber Panels{};  // a row's panels, when it has them
  friend bool operator==(const TConstruction&, const TConstruction&) = default;
};

// The door as built: every member's width as drawn (a stile with its
// share of the remainder) and every opening's size, worked out once for
// the drawing, the cut list and the notes. An opening is the room between
// its members; heights are measured as the original measures them, with
// the mid rail's underside at MullionHOB above the base. Sizes may come
// out zero or negative (the checks let such doors through); they are kept
// as they are.
struct TBuiltDoor {
  std::int64_t LeftStileW = 0, RightStileW = 0;        // as drawn, with their share
  std::int64_t LeftStileBase = 0, RightStileBase = 0;  // as the construction gives them
  std::int64_t TopRailW = 0, BottomRailW = 0, MidRailW = 0, MuntinW = 0;
  // What dividing the room into equal openings leaves: the division
  // truncates toward zero, so it is negative when the room is.
  std::int64_t Remainder = 0;
  std::vector<std::int64_t> OpeningX;  // each opening's left edge, left to right
  std::vector<std::int64_t> OpeningW;  // each opening's width, in the same order
  std::int64_t UpperH = 0, LowerH = 0;
  std::int64_t UpperY = 0;    // the top of the upper openings, from the door's top
  std::int64_t MidRailY = 0;  // the top of the mid rail
  std::int64_t LowerY = 0;    // the top of the lower openings
};

// `spec` must have passed the checks of ReadDoorSpec.
TBuiltDoor BuildDoor(const TDoorSpec& spec, const TConstruction& construction);

// Whether the frame is the original's: its widths, what runs through and
// where the remainder goes all at their defaults. Such a frame is drawn
// as the original draws it, openings only; any other shows its members.
bool OriginalFrame(const TConstruction& construction);

// "Upper", "Lower" with "opening", "panel" or "glass".
std::string OpeningName(bool upper, TInfill infill);

}  // namespace door
