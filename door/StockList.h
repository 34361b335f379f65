#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "CuttingPlan.h"
#include "DrawingDetails.h"
#include "JobStock.h"

namespace door {

// The stock list for the timber yard, as CSV (RFC 4180, CRLF, UTF-8 with
// no byte order mark, lengths as LengthCsvText writes them). First a row
// for each group of members:
//
//   Material,Thickness,Width,Pieces,Running length,With waste,Unit,Volume,Volume unit,Stock lengths
//
// the volume (from the length with waste) when the group's thickness and
// the job's unit are known, "m³" or "board feet"; the stock lengths the
// cutting plan takes when one is asked for, else empty. Then, with a plan,
// an empty line and its cuts, a row for each run of stock lengths cut
// alike and one for each piece not cut from stock:
//
//   Material,Thickness,Width,Stock length,Kerf,Stock lengths,Cuts from each,Offcut,Unit,Note
//
// "Cuts from each" names each piece by its mark and length, "S1 2100 + 2 x
// HM1 456"; the offcut is what is left of each length. A piece longer
// than the stock has no stock lengths, and its note says so.
struct TStockRequest {
  std::int64_t StockLength = 0;  // in the job's steps, at least 1
  std::int64_t Kerf = 0;
};
std::string StockListCsv(const TJobStock& stock, const TDrawingDetails& details,
                         const std::optional<TStockRequest>& plan);

}  // namespace door
