#include "CutListCsv.h"

#include <algorithm>

namespace door {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CutListCsv(const std::vector<TCutPiece>& pieces, std::string_view unit,
                       TLengthFormat format) {
  // A note needs the timber's columns before it, empty or not.
  const bool timber = std::any_of(pieces.begin(), pieces.end(), [](const TCutPiece& piece) {
    return HasTimber(piece) || !CutNote(piece).empty();
  });
  std::string csv = timber ? "Piece,Quantity,Length,Width,Unit,Thickness,Material,Note\r\n"
                           : "Piece,Quantity,Length,Width,Unit\r\n";
  const std::string unitField = CsvField(unit);
  for (const TCutPiece& piece : pieces) {
    csv += CsvField(piece.Name) + ',' + std::to_string(piece.Quantity) + ',' +
           LengthCsvText(piece.Length, format) + ',' + LengthCsvText(piece.Width, format) + ',' +
           unitField;
    if (timber) {
      csv += ',' + (piece.Thickness != 0 ? LengthCsvText(piece.Thickness, format) : std::string()) +
             ',' + CsvField(piece.Material) + ',' + std::string(CutNote(piece));
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace door
