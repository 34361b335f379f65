#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CutList.h"
#include "Length.h"
#include "SheetGeometry.h"
#include "TextMeasure.h"

namespace door {

// The cut list as a ruled table on the sheet: a caption, the column heads
// Piece, Qty, Length, Width, and, when a piece names a timber (HasTimber),
// Thick and Material, then one row a piece, sizes right-aligned in
// `format` (LengthText) and the quantity a whole number; a piece empty as
// drawn carries a "*" after its name. Below it the notes, each wrapped at
// word boundaries to `width`.
struct TCutListTable {
  TBox Box;  // the table and its notes
  std::vector<TSheetText> Texts;
  std::vector<TPageLine> Rules;
};

// With `doorsOff` above 1 (a door made that many times over), each
// quantity is followed by the quantity for all of them: "2 (6)".
TCutListTable LayoutCutListTable(const std::vector<TCutPiece>& pieces, TLengthFormat format,
                                 std::int32_t doorsOff, const std::string& caption,
                                 const std::vector<std::string>& notes, TPagePoint topLeft,
                                 double width, const TTextMeasure& measure, double textSize);

// The table's own width, without notes (which wrap to whatever they get).
double CutListTableWidth(const std::vector<TCutPiece>& pieces, TLengthFormat format,
                         std::int32_t doorsOff, const TTextMeasure& measure, double textSize);

// The lines a text makes wrapped at blanks to `width`; a word longer than
// the width has a line of its own.
std::vector<std::string> WrapText(const std::string& text, double width,
                                  const TTextMeasure& measure, double textSize);

// What the mark after a name means.
inline constexpr const char* kEmptyPieceNote = "* Zero or negative as drawn: not a piece to cut";

// The piece's name as a list shows it: with the mark when it is empty as
// drawn.
std::string MarkedPieceName(const TCutPiece& piece);

}  // namespace door
