/*
 * Works out a door's member widths and opening positions in whole units. BuildDoor settles the
 * widths first, divides what they leave among the openings and hands out the remainder. Only then
 * does it place the openings, since a wider left stile or opening shifts those after it.
 */
#include "Construction.h"

#include <cstddef>

namespace door {

TBuiltDoor BuildDoor(const TDoorSpec& spec, const TConstruction& construction) {
  const std::int64_t mullion = spec.MullionW;
  // A width set to 0 stays 0; only an unset one takes the mullion's.
  const auto width = [&](const std::optional<std::int64_t>& set) { return set.value_or(mullion); };
  const TMemberWidths& widths = construction.Widths;

  TBuiltDoor door;
  door.LeftStileBase = width(widths.LeftStile);
  door.RightStileBase = width(widths.RightStile);
  door.TopRailW = width(widths.TopRail);
  door.BottomRailW = width(widths.BottomRail);
  door.MidRailW = width(widths.MidRail);
  door.MuntinW = width(widths.Muntin);

  const std::int64_t frames = spec.Frames;
  // Frames must not be 0, as it divides this. With DoorW 1000, 3 frames and members of 50, room is
  // 800, section 266 and Remainder 2: the right stile becomes 52, or both stiles 51, or the
  // openings 267, 267 and 266.
  const std::int64_t room =
      spec.DoorW - door.LeftStileBase - door.RightStileBase - (frames - 1) * door.MuntinW;
  // Truncated toward zero, as the original divides: with every width the
  // mullion's this is SectionW, and the remainder RightStileW's share.
  const std::int64_t section = room / frames;
  door.Remainder = room - frames * section;
  door.LeftStileW = door.LeftStileBase;
  door.RightStileW = door.RightStileBase;
  door.OpeningW.assign(static_cast<std::size_t>(frames), section);
  switch (construction.Remainder) {
    case TRemainder::RightStile:
      door.RightStileW += door.Remainder;
      break;
    case TRemainder::Stiles:
      // Halved toward zero, so the right stile takes the odd unit either way.
      door.LeftStileW += door.Remainder / 2;
      door.RightStileW += door.Remainder - door.Remainder / 2;
      break;
    case TRemainder::Openings: {
      // |Remainder| < frames, so each opening takes one unit at most.
      const std::int64_t unit = door.Remainder < 0 ? -1 : 1;
      // The product is the remainder's absolute value: -2 takes one unit from each of the first
      // two openings.
      for (std::int64_t i = 0; i < door.Remainder * unit; ++i) {
        door.OpeningW[static_cast<std::size_t>(i)] += unit;
      }
      break;
    }
  }

  std::int64_t x = door.LeftStileW;
  for (const std::int64_t openingW : door.OpeningW) {
    door.OpeningX.push_back(x);
    x += openingW + door.MuntinW;
  }

  const std::int64_t doorH = spec.DoorH;
  const std::int64_t hob = spec.MullionHOB;
  door.UpperY = door.TopRailW;
  // Y runs down from the top, while MullionHOB is measured up from the bottom to the mid rail's
  // lower edge.
  door.MidRailY = doorH - hob - door.MidRailW;
  door.LowerY = doorH - hob;
  door.UpperH = door.MidRailY - door.UpperY;
  door.LowerH = hob - door.BottomRailW;
  return door;
}

// Compares the settings, not the sizes they lead to.
bool OriginalFrame(const TConstruction& construction) {
  return construction.Widths == TMemberWidths{} && construction.Build == TBuild::MuntinsThrough &&
         construction.Remainder == TRemainder::RightStile;
}

std::string OpeningName(bool upper, TInfill infill) {
  const char* filling = infill == TInfill::Panel   ? " panel"
                        : infill == TInfill::Glass ? " glass"
                                                   : " opening";
  return (upper ? "Upper" : "Lower") + std::string(filling);
}

}  // namespace door
