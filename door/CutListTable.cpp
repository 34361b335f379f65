#include "CutListTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace door {
namespace {

constexpr double kPadding = 0.3;  // in font sizes

// A row's cells: four, or six with the timber's.
using TRow = std::vector<std::string>;
constexpr std::size_t kMaterialColumn = 5;

std::string QuantityText(const TCutPiece& piece, std::int32_t doorsOff) {
  std::string text = std::to_string(piece.Quantity);
  if (doorsOff > 1) text += " (" + std::to_string(piece.Quantity * std::int64_t{doorsOff}) + ")";
  return text;
}

std::vector<TRow> Rows(const std::vector<TCutPiece>& pieces, TLengthFormat format,
                       std::int32_t doorsOff) {
  const bool timber = std::any_of(pieces.begin(), pieces.end(), HasTimber);
  std::vector<TRow> rows{{"Piece", "Qty", "Length", "Width"}};
  if (timber) rows.front().insert(rows.front().end(), {"Thick", "Material"});
  for (const TCutPiece& piece : pieces) {
    rows.push_back({MarkedPieceName(piece), QuantityText(piece, doorsOff),
                    LengthText(piece.Length, format), LengthText(piece.Width, format)});
    if (timber) {
      rows.back().push_back(piece.Thickness != 0 ? LengthText(piece.Thickness, format)
                                                 : std::string());
      rows.back().push_back(piece.Material);
    }
  }
  return rows;
}

std::vector<double> ColumnWidths(const std::vector<TRow>& rows, const TTextMeasure& measure,
                                 double size) {
  std::vector<double> widths(rows.front().size());
  for (const TRow& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], measure.Width(row[c], size) + 2 * kPadding * size);
    }
  }
  return widths;
}

// Added from the left, as the table's edges are, so the total is the last
// edge exactly.
double Sum(const std::vector<double>& widths) {
  double sum = 0;
  for (const double width : widths) sum += width;
  return sum;
}

}  // namespace

std::string MarkedPieceName(const TCutPiece& piece) {
  return piece.AsDrawnEmpty ? piece.Name + " *" : piece.Name;
}

double CutListTableWidth(const std::vector<TCutPiece>& pieces, TLengthFormat format,
                         std::int32_t doorsOff,
                         const TTextMeasure& measure, double textSize) {
  return Sum(ColumnWidths(Rows(pieces, format, doorsOff), measure, textSize));
}

std::vector<std::string> WrapText(const std::string& text, double width,
                                  const TTextMeasure& measure, double textSize) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, blank - at);
    at = blank + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && measure.Width(longer, textSize) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TCutListTable LayoutCutListTable(const std::vector<TCutPiece>& pieces, TLengthFormat format,
                                 std::int32_t doorsOff,
                                 const std::string& caption, const std::vector<std::string>& notes,
                                 TPagePoint topLeft, double width, const TTextMeasure& measure,
                                 double textSize) {
  const std::vector<TRow> rows = Rows(pieces, format, doorsOff);
  const std::vector<double> columns = ColumnWidths(rows, measure, textSize);
  const double pad = kPadding * textSize;
  const double textH = measure.Height(textSize);
  const double rowH = textH + 2 * pad;
  const double tableW = Sum(columns);

  TCutListTable table;
  const double left = topLeft.X;
  double y = topLeft.Y;
  const double captionW = measure.Width(caption, textSize);
  table.Texts.push_back({caption, {left, y + pad, captionW, textH}, textSize});
  y += rowH;
  const double tableTop = y;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double x = left;
    table.Rules.push_back({{left, y}, {left + tableW, y}});
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const TAlign align = c == 0 || c == kMaterialColumn ? TAlign::Left : TAlign::Right;
      table.Texts.push_back(
          {rows[r][c], {x + pad, y + pad, columns[c] - 2 * pad, textH}, textSize, align});
      x += columns[c];
    }
    y += rowH;
  }
  table.Rules.push_back({{left, y}, {left + tableW, y}});
  double x = left;
  for (std::size_t c = 0; c <= columns.size(); ++c) {
    table.Rules.push_back({{x, tableTop}, {x, y}});
    if (c < columns.size()) x += columns[c];
  }

  y += pad;
  double widest = std::max(tableW, captionW);
  for (const std::string& note : notes) {
    for (const std::string& line : WrapText(note, width, measure, textSize)) {
      const double lineW = measure.Width(line, textSize);
      widest = std::max(widest, lineW);
      table.Texts.push_back({line, {left, y, lineW, textH}, textSize});
      y += textH;
    }
  }
  table.Box = {left, topLeft.Y, widest, y - topLeft.Y};
  return table;
}

}  // namespace door
