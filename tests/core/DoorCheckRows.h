#pragma once

// The four checks' messages, one table of named rows: ReadDoorSpecTest
// reads each row's texts through the fields; JobTest checks that a job's
// door, given the same numbers, is refused with the same messages.

#include <string>
#include <vector>

#include "ReadDoorSpec.h"

namespace doortest {

struct TCheckCase {
  const char* Name;
  // In the order mullion width, mullion height above base, door width,
  // door height.
  door::TDoorFieldTexts Texts;
  std::vector<std::string> Messages;
};

// Defined in ReadDoorSpecTest.cpp.
const std::vector<TCheckCase>& DoorCheckRows();

}  // namespace doortest
