#include "CuttingPlan.h"

#include <algorithm>
#include <limits>
#include <list>

namespace door {
namespace {

// A pattern whose room is less than this can take no piece to come, since
// the pieces come longest first: it is done with, and no longer looked at.
bool Closed(const TStockPattern& pattern, std::int64_t stockLength, std::int64_t kerf,
            std::int64_t shortest) {
  return stockLength - pattern.Used < kerf + shortest;
}

TStockPattern Cut(std::int64_t lengths, const TStockPattern& from, const TPieceRun& piece,
                  std::int64_t each, std::int64_t kerf) {
  TStockPattern pattern = from;
  pattern.Lengths = lengths;
  pattern.Cuts.push_back({piece.Id, piece.Length, each});
  // The first piece of a new length has no kerf before it.
  const std::int64_t kerfs = from.Cuts.empty() ? each - 1 : each;
  pattern.Used += each * piece.Length + kerfs * kerf;
  return pattern;
}

}  // namespace

TStockPlan FirstFitDecreasing(const std::vector<TPieceRun>& pieces, std::int64_t stockLength,
                              std::int64_t kerf) {
  TStockPlan plan;
  std::vector<TPieceRun> sorted;
  for (const TPieceRun& piece : pieces) {
    if (piece.Count <= 0) continue;
    if (piece.Length <= 0 || piece.Length > stockLength) {
      plan.NotCut.push_back(piece);
    } else {
      sorted.push_back(piece);
    }
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TPieceRun& a, const TPieceRun& b) { return a.Length > b.Length; });
  const std::int64_t shortest = sorted.empty() ? 0 : sorted.back().Length;
  // Lengths begun and still open, in the order first fit tries them; the
  // closed ones are set aside.
  std::list<TStockPattern> open;
  std::vector<TStockPattern> done;
  for (const TPieceRun& piece : sorted) {
    std::int64_t left = piece.Count;
    for (auto at = open.begin(); at != open.end() && left > 0;) {
      const std::int64_t each = (stockLength - at->Used) / (kerf + piece.Length);
      if (each == 0) {
        ++at;
        continue;
      }
      // The first lengths of the pattern take `each` until the pieces run
      // out: all of them, or some, one more taking the rest.
      const std::int64_t full = left / each;
      if (full >= at->Lengths) {
        left -= at->Lengths * each;
        *at = Cut(at->Lengths, *at, piece, each, kerf);
        ++at;
        continue;
      }
      const std::int64_t rest = left % each;
      const TStockPattern before = *at;
      std::int64_t untouched = before.Lengths - full;
      if (full > 0) open.insert(at, Cut(full, before, piece, each, kerf));
      if (rest > 0) {
        open.insert(at, Cut(1, before, piece, rest, kerf));
        --untouched;
      }
      if (untouched > 0) {
        at->Lengths = untouched;
      } else {
        at = open.erase(at);
      }
      left = 0;
    }
    if (left > 0) {
      const std::int64_t each = (stockLength + kerf) / (piece.Length + kerf);
      if (left / each > 0) open.push_back(Cut(left / each, {}, piece, each, kerf));
      if (left % each > 0) open.push_back(Cut(1, {}, piece, left % each, kerf));
    }
    for (auto at = open.begin(); at != open.end();) {
      if (Closed(*at, stockLength, kerf, shortest)) {
        done.push_back(std::move(*at));
        at = open.erase(at);
      } else {
        ++at;
      }
    }
  }
  done.insert(done.end(), open.begin(), open.end());
  // Read as a list, the lengths of the longest pieces first.
  std::stable_sort(done.begin(), done.end(), [](const TStockPattern& a, const TStockPattern& b) {
    return a.Cuts.front().Length > b.Cuts.front().Length;
  });
  plan.Patterns = std::move(done);
  for (const TStockPattern& pattern : plan.Patterns) plan.StockLengths += pattern.Lengths;
  return plan;
}

std::int64_t StockLowerBound(const std::vector<TPieceRun>& pieces, std::int64_t stockLength) {
  // The total as whole stock lengths and what is over, so that no sum
  // passes 2^63: Count x Length is (Count / S) x Length lengths and
  // (Count % S) x Length more, which is under S x S <= 2^62.
  std::int64_t whole = 0, over = 0;
  for (const TPieceRun& piece : pieces) {
    if (piece.Count <= 0 || piece.Length <= 0 || piece.Length > stockLength) continue;
    const std::int64_t rest = piece.Count % stockLength * piece.Length;
    whole += piece.Count / stockLength * piece.Length + rest / stockLength;
    over += rest % stockLength;
    whole += over / stockLength;
    over %= stockLength;
  }
  return whole + (over > 0 ? 1 : 0);
}

std::vector<TPieceRun> GroupPieces(const TJobStock& stock, const TStockGroup& group) {
  std::vector<TPieceRun> pieces;
  for (std::size_t i = group.First; i < group.First + group.Count; ++i) {
    const TCutPiece& piece = stock.Rows[i].Piece;
    if (!CannotBeCut(piece)) pieces.push_back({i, piece.Length, piece.Quantity});
  }
  return pieces;
}

std::vector<TGroupPlan> PlanJobStock(const TJobStock& stock, std::int64_t stockLength,
                                     std::int64_t kerf) {
  std::vector<TGroupPlan> plans;
  for (std::size_t g = 0; g < stock.Groups.size(); ++g) {
    const TStockGroup& group = stock.Groups[g];
    if (group.Kind != TStockKind::Member) continue;
    plans.push_back({g, FirstFitDecreasing(GroupPieces(stock, group), stockLength, kerf)});
  }
  return plans;
}

}  // namespace door
