#pragma once

#include <string>
#include <vector>

#include "CutList.h"
#include "Job.h"

namespace door {

// The job's cut list: every piece of every door (its cut list, with the
// job's allowances and the door's own construction) times the door's
// quantity, merged where name, sizes and timber agree, each with the
// references of the doors it comes from.
struct TJobCutPiece {
  TCutPiece Piece;                 // Quantity over the whole job
  std::vector<std::string> Doors;  // in the job's order, each once
  std::string Mark{};              // given in the stock's order (JobStock.h)
  friend bool operator==(const TJobCutPiece&, const TJobCutPiece&) = default;
};

// In the order the pieces first come, door by door. Merged through a hash
// of name and sizes, so a job of 100 000 doors of different sizes costs no
// more than its pieces.
std::vector<TJobCutPiece> MakeJobCutList(const TJob& job, const TAllowances& allowances);

// The pieces alone, as the cut list's CSV takes them.
std::vector<TCutPiece> JobCutPieces(const std::vector<TJobCutPiece>& list);

}  // namespace door
