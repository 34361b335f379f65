#include "CutList.h"

#include <algorithm>

namespace door {
namespace {

TCutPiece Piece(const char* name, std::int64_t quantity, std::int64_t length, std::int64_t width,
                std::int64_t lengthAdded, std::int64_t widthAdded) {
  return {name, quantity, length + lengthAdded, width + widthAdded, length <= 0 || width <= 0};
}

}  // namespace

std::vector<TCutPiece> MakeCutList(const TDoorSpec& spec, const TAllowances& allowances) {
  const std::int64_t doorH = spec.DoorH;
  const std::int64_t mullion = spec.MullionW;
  const std::int64_t section = SectionW(spec);
  const std::int64_t frames = spec.Frames;
  const std::int64_t joints = 2 * allowances.Joint;
  const std::int64_t sides = 2 * allowances.Panel;
  const std::int64_t betweenStiles = std::int64_t{spec.DoorW} - mullion - RightStileW(spec);

  return MergeCutPieces({
      Piece("Stile", 1, doorH, mullion, 0, 0),
      Piece("Stile", 1, doorH, RightStileW(spec), 0, 0),
      Piece("Top rail", 1, betweenStiles, mullion, joints, 0),
      Piece("Bottom rail", 1, betweenStiles, mullion, joints, 0),
      Piece("Vertical mullion", frames - 1, doorH - 2 * mullion, mullion, joints, 0),
      Piece("Horizontal mullion", frames, section, mullion, joints, 0),
      Piece("Upper opening", frames, UpperH(spec), section, sides, sides),
      Piece("Lower opening", frames, LowerH(spec), section, sides, sides),
  });
}

std::vector<TCutPiece> MergeCutPieces(const std::vector<TCutPiece>& pieces) {
  std::vector<TCutPiece> merged;
  for (const TCutPiece& piece : pieces) {
    if (piece.Quantity == 0) continue;
    const auto same = std::find_if(merged.begin(), merged.end(), [&](const TCutPiece& row) {
      return row.Name == piece.Name && row.Length == piece.Length && row.Width == piece.Width;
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

}  // namespace door
