#pragma once

#include <cstddef>
#include <cstdint>

namespace door {

// The largest values the program takes, wherever they are typed or read
// (the Job Details dialog, the command line, the job file), so that each
// front end refuses the same and none can hold what another cannot.

// A tenon or a groove in any unit: generous, and small enough that no size
// with it added can overflow.
inline constexpr std::int64_t kMaxAllowance = 1'000'000;

// The longest texts a job holds, in characters (Unicode code points). Far
// beyond what a workshop writes, yet short enough that the time and memory
// a job takes to read, lay out and export follow its doors, not one text.
// A text of one line: a door's reference, the job's name, customer, drawn
// by, date.
inline constexpr std::size_t kMaxLineTextChars = 4096;
inline constexpr std::size_t kMaxNotesChars = 16384;

}  // namespace door
