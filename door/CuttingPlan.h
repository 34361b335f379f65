#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "JobStock.h"

namespace door {

// A plan for cutting pieces from stock lengths, first fit decreasing: the
// pieces longest first, each into the first length already begun that
// has room for it, else into a new one. A length holds its pieces and a
// kerf between each two: pieces a, b, c take a + b + c + 2 x kerf. A
// piece longer than the stock is not cut from stock. Pieces come in
// counts (a job may have millions of one piece), and lengths cut alike
// stay one pattern with their number, so the plan costs what its kinds of
// piece cost, not its pieces; the plan is exactly what placing the pieces
// one by one would give.

// `Count` pieces of one `Length`, told apart by `Id` (a cut list's row).
struct TPieceRun {
  std::size_t Id = 0;
  std::int64_t Length = 0;
  std::int64_t Count = 0;
  friend bool operator==(const TPieceRun&, const TPieceRun&) = default;
};

// `Lengths` stock lengths each cut into the same pieces: Cuts' Count is
// how many of that piece come from each. Used is the pieces and the kerfs
// between them; what is left of each length is the stock length less it.
struct TStockPattern {
  std::int64_t Lengths = 0;
  std::vector<TPieceRun> Cuts;
  std::int64_t Used = 0;
};

struct TStockPlan {
  std::vector<TStockPattern> Patterns;
  std::vector<TPieceRun> NotCut;  // longer than the stock, or of no length
  std::int64_t StockLengths = 0;  // every pattern's lengths added up
};

// `stockLength` 1 to 2^31 and `kerf` 0 to 2^31; the pieces' lengths at
// most 2^40 and their counts at most 2^62, so no product overflows.
TStockPlan FirstFitDecreasing(const std::vector<TPieceRun>& pieces, std::int64_t stockLength,
                              std::int64_t kerf);

// The fewest stock lengths any plan could use, kerfs aside: the pieces
// that fit a length, their lengths added up over the stock length,
// rounded up, worked out so that a total past 2^63 does not overflow.
std::int64_t StockLowerBound(const std::vector<TPieceRun>& pieces, std::int64_t stockLength);

// A job's plan: one for each group of members, from the rows that can be
// cut, their Ids the rows' places in TJobStock::Rows.
struct TGroupPlan {
  std::size_t Group = 0;  // into TJobStock::Groups
  TStockPlan Plan;
};
std::vector<TGroupPlan> PlanJobStock(const TJobStock& stock, std::int64_t stockLength,
                                     std::int64_t kerf);

// The pieces of a group that a plan cuts: its rows that can be cut.
std::vector<TPieceRun> GroupPieces(const TJobStock& stock, const TStockGroup& group);

}  // namespace door
