#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CutList.h"
#include "Length.h"

namespace door {

// The cut list as CSV for spreadsheets and cut optimisers: the header
// "Piece,Quantity,Length,Width,Unit", then one record per row, sizes as
// plain decimals in `format` (LengthCsvText: whole numbers in whole units,
// "80.25" for 80 1/4 inches, a negative one with its minus sign), the
// quantity a whole number, `unit` in every record (empty for none). When
// any piece names a timber (HasTimber) or cannot be cut (CannotBeCut), the
// header goes on ",Thickness,Material,Note" and every record with its
// piece's (empty for a piece without), the note saying why a piece cannot
// be cut (CutNote: "zero or negative as drawn"). With neither, as for a
// door that can be cut and names no timber, the file is the five columns
// alone, byte for byte what it was before, so the original's door and the
// readers set up for it see no change. RFC 4180:
// CRLF after every record, a field holding a comma, a quote or a line
// break quoted with its quotes doubled. The bytes are UTF-8 as given,
// with no byte order mark, so the first line is the header exactly.
std::string CutListCsv(const std::vector<TCutPiece>& pieces, std::string_view unit,
                       TLengthFormat format = {});

// One field as RFC 4180 writes it.
std::string CsvField(std::string_view text);

}  // namespace door
