#pragma once

#include <ostream>

#include "CutList.h"

namespace door {

// How a failing test shows a piece: its name, quantity and sizes, its
// timber when it has one.
inline void PrintTo(const TCutPiece& piece, std::ostream* out) {
  *out << piece.Name << " x" << piece.Quantity << " " << piece.Length << " x " << piece.Width
       << (piece.AsDrawnEmpty ? " (empty as drawn)" : "");
  if (HasTimber(piece)) *out << " in " << piece.Material << " " << piece.Thickness << " thick";
}

}  // namespace door
