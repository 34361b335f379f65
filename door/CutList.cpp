#include "CutList.h"

#include <algorithm>
#include <utility>

namespace door {
namespace {

// A piece as the door draws it, and as it is cut: its allowances added.
struct TDrawnPiece {
  TCutPiece Cut;
  std::int64_t Length = 0, Width = 0;  // as drawn
  bool Infill = false;
};

TDrawnPiece Piece(std::string name, std::int64_t quantity, std::int64_t length, std::int64_t width,
                  std::int64_t lengthAdded, std::int64_t widthAdded, const TTimber& timber,
                  bool infill = false) {
  return {{std::move(name), quantity, length + lengthAdded, width + widthAdded,
           length <= 0 || width <= 0, timber.Thickness, timber.Material},
          length,
          width,
          infill};
}

// One piece per opening of a row, with its allowance on each side and its
// timber when it is a panel; MergeCutPieces adds up the equal ones.
void AddOpenings(std::vector<TDrawnPiece>& pieces, bool upper, TInfill infill,
                 const TBuiltDoor& door, const TAllowances& allowances,
                 const TConstruction& construction) {
  const std::int64_t sides = 2 * (infill == TInfill::Glass ? allowances.Glass : allowances.Panel);
  const TTimber none;
  const TTimber& timber = infill == TInfill::Panel ? construction.Panels : none;
  const std::int64_t height = upper ? door.UpperH : door.LowerH;
  for (const std::int64_t width : door.OpeningW) {
    pieces.push_back(
        Piece(OpeningName(upper, infill), 1, height, width, sides, sides, timber, true));
  }
}

std::vector<TDrawnPiece> DrawnPieces(const TDoorSpec& spec, const TAllowances& allowances,
                                     const TConstruction& construction) {
  const TBuiltDoor door = BuildDoor(spec, construction);
  const std::int64_t doorH = spec.DoorH;
  const std::int64_t muntins = std::int64_t{spec.Frames} - 1;
  const std::int64_t joints = 2 * allowances.Joint;
  const std::int64_t horns = 2 * construction.Horn;
  const std::int64_t betweenStiles = std::int64_t{spec.DoorW} - door.LeftStileW - door.RightStileW;
  const TTimber& frame = construction.Frame;

  std::vector<TDrawnPiece> pieces{
      Piece("Stile", 1, doorH, door.LeftStileW, horns, 0, frame),
      Piece("Stile", 1, doorH, door.RightStileW, horns, 0, frame),
      Piece("Top rail", 1, betweenStiles, door.TopRailW, joints, 0, frame),
      Piece("Bottom rail", 1, betweenStiles, door.BottomRailW, joints, 0, frame),
  };
  if (construction.Build == TBuild::MuntinsThrough) {
    const std::int64_t betweenRails = doorH - door.TopRailW - door.BottomRailW;
    pieces.push_back(
        Piece("Vertical mullion", muntins, betweenRails, door.MuntinW, joints, 0, frame));
    for (const std::int64_t width : door.OpeningW) {
      pieces.push_back(Piece("Horizontal mullion", 1, width, door.MidRailW, joints, 0, frame));
    }
  } else {
    pieces.push_back(
        Piece("Vertical mullion", muntins, door.UpperH, door.MuntinW, joints, 0, frame));
    pieces.push_back(
        Piece("Vertical mullion", muntins, door.LowerH, door.MuntinW, joints, 0, frame));
    pieces.push_back(
        Piece("Horizontal mullion", 1, betweenStiles, door.MidRailW, joints, 0, frame));
  }
  AddOpenings(pieces, true, construction.Upper, door, allowances, construction);
  AddOpenings(pieces, false, construction.Lower, door, allowances, construction);
  return pieces;
}

// "-10 high", "0 wide", "-10 high and 0 wide".
std::string SizesText(const TImpossiblePiece& piece, TLengthFormat format) {
  std::string text;
  if (piece.Length <= 0) {
    text = LengthText(piece.Length, format) + (piece.Infill ? " high" : " long");
  }
  if (piece.Width <= 0) {
    text += (text.empty() ? "" : " and ") + LengthText(piece.Width, format) + " wide";
  }
  return text;
}

}  // namespace

std::vector<TCutPiece> MakeCutList(const TDoorSpec& spec, const TAllowances& allowances,
                                   const TConstruction& construction) {
  std::vector<TCutPiece> pieces;
  for (TDrawnPiece& piece : DrawnPieces(spec, allowances, construction)) {
    pieces.push_back(std::move(piece.Cut));
  }
  return MergeCutPieces(pieces);
}

std::vector<TImpossiblePiece> ImpossiblePieces(const TDoorSpec& spec, const TAllowances& allowances,
                                               const TConstruction& construction) {
  std::vector<TImpossiblePiece> impossible;
  for (const TDrawnPiece& piece : DrawnPieces(spec, allowances, construction)) {
    if (piece.Cut.Quantity == 0 || !CannotBeCut(piece.Cut)) continue;
    const bool asDrawn = piece.Cut.AsDrawnEmpty;
    TImpossiblePiece row{piece.Cut.Name, asDrawn ? piece.Length : piece.Cut.Length,
                         asDrawn ? piece.Width : piece.Cut.Width, asDrawn, piece.Infill};
    if (std::find(impossible.begin(), impossible.end(), row) == impossible.end()) {
      impossible.push_back(std::move(row));
    }
  }
  return impossible;
}

std::string ImpossiblePieceText(const TImpossiblePiece& piece, TLengthFormat format) {
  return piece.Name + " is " + SizesText(piece, format) +
         (piece.AsDrawn ? "" : " with its allowances") + ": it cannot be cut";
}

std::vector<TCutPiece> MergeCutPieces(const std::vector<TCutPiece>& pieces) {
  std::vector<TCutPiece> merged;
  for (const TCutPiece& piece : pieces) {
    if (piece.Quantity == 0) continue;
    const auto same = std::find_if(merged.begin(), merged.end(), [&](const TCutPiece& row) {
      return row.Name == piece.Name && row.Length == piece.Length && row.Width == piece.Width &&
             row.Thickness == piece.Thickness && row.Material == piece.Material;
    });
    if (same == merged.end()) {
      merged.push_back(piece);
    } else {
      same->Quantity += piece.Quantity;
      same->AsDrawnEmpty = same->AsDrawnEmpty || piece.AsDrawnEmpty;
    }
  }
  return merged;
}

bool HasTimber(const TCutPiece& piece) { return piece.Thickness != 0 || !piece.Material.empty(); }

bool CannotBeCut(const TCutPiece& piece) {
  return piece.AsDrawnEmpty || piece.Length <= 0 || piece.Width <= 0;
}

std::string_view CutNote(const TCutPiece& piece) {
  if (piece.AsDrawnEmpty) return "zero or negative as drawn";
  if (CannotBeCut(piece)) return "zero or negative with its allowances";
  return {};
}

}  // namespace door
