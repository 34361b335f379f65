#include "CutListCsv.h"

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

std::string CutListCsv(const std::vector<TCutPiece>& pieces, std::string_view unit) {
  std::string csv = "Piece,Quantity,Length,Width,Unit\r\n";
  const std::string unitField = CsvField(unit);
  for (const TCutPiece& piece : pieces) {
    csv += CsvField(piece.Name) + ',' + std::to_string(piece.Quantity) + ',' +
           std::to_string(piece.Length) + ',' + std::to_string(piece.Width) + ',' + unitField +
           "\r\n";
  }
  return csv;
}

}  // namespace door
