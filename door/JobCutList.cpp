#include "JobCutList.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace door {
namespace {

struct TPieceKey {
  std::string_view Name;
  std::int64_t Length = 0;
  std::int64_t Width = 0;
  std::int64_t Thickness = 0;
  std::string_view Material;
  friend bool operator==(const TPieceKey&, const TPieceKey&) = default;
};

struct TPieceKeyHash {
  std::size_t operator()(const TPieceKey& key) const {
    const std::size_t name = std::hash<std::string_view>{}(key.Name);
    const std::size_t length = std::hash<std::int64_t>{}(key.Length);
    const std::size_t width = std::hash<std::int64_t>{}(key.Width);
    const std::size_t thickness = std::hash<std::int64_t>{}(key.Thickness);
    const std::size_t material = std::hash<std::string_view>{}(key.Material);
    return name ^ (length * 0x9E3779B97F4A7C15u) ^ (width * 0xC2B2AE3D27D4EB4Fu) ^
           (thickness * 0x165667B19E3779F9u) ^ (material * 0x27D4EB2F165667C5u);
  }
};

}  // namespace

std::vector<TJobCutPiece> MakeJobCutList(const TJob& job, const TAllowances& allowances) {
  std::vector<TJobCutPiece> list;
  // The last door each row took a piece from, so a door is named once.
  std::vector<std::size_t> lastDoor;
  // The keys view names and materials kept apart from the list, which
  // moves as it grows.
  std::vector<std::unique_ptr<std::string>> names, materials;
  std::unordered_map<TPieceKey, std::size_t, TPieceKeyHash> rows;
  for (std::size_t d = 0; d < job.Doors.size(); ++d) {
    const TJobDoor& door = job.Doors[d];
    for (const TCutPiece& piece : MakeCutList(door.Spec, allowances, door.Construction)) {
      // A piece's quantity is at most 6 and a door's under 2^31, so even
      // 100 000 doors stay far inside 64 bits.
      const std::int64_t quantity = piece.Quantity * door.Quantity;
      const auto found =
          rows.find({piece.Name, piece.Length, piece.Width, piece.Thickness, piece.Material});
      if (found == rows.end()) {
        names.push_back(std::make_unique<std::string>(piece.Name));
        materials.push_back(std::make_unique<std::string>(piece.Material));
        rows.emplace(
            TPieceKey{*names.back(), piece.Length, piece.Width, piece.Thickness, *materials.back()},
            list.size());
        TJobCutPiece row{piece, {door.Reference}};
        row.Piece.Quantity = quantity;
        list.push_back(std::move(row));
        lastDoor.push_back(d);
        continue;
      }
      TJobCutPiece& row = list[found->second];
      row.Piece.Quantity += quantity;
      row.Piece.AsDrawnEmpty = row.Piece.AsDrawnEmpty || piece.AsDrawnEmpty;
      if (lastDoor[found->second] != d) {
        row.Doors.push_back(door.Reference);
        lastDoor[found->second] = d;
      }
    }
  }
  return list;
}

std::vector<TCutPiece> JobCutPieces(const std::vector<TJobCutPiece>& list) {
  std::vector<TCutPiece> pieces;
  pieces.reserve(list.size());
  for (const TJobCutPiece& row : list) pieces.push_back(row.Piece);
  return pieces;
}

}  // namespace door
