#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace door {

// Reads a field's text as a 32-bit integer.
//
// Leading blanks (U+0020) are skipped, then an optional "+" or "-", then
// either decimal digits or hexadecimal digits introduced by "$", "x", "X",
// "0x" or "0X". The digits must run to the end of the text. A decimal value
// must lie in the 32-bit signed range; hexadecimal digits are a 32-bit
// pattern, so "$FFFFFFFF" is -1 and nine significant digits fail.
// Returns nothing when the text does not follow that rule.
std::optional<std::int32_t> TryFieldTextToInt(std::string_view text);

// The same, with 0 for a text that fails: the checks reject every value
// under 1, so a failed conversion is reported like any other bad value.
std::int32_t FieldTextToInt(std::string_view text);

}  // namespace door
