#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace door {

// Lengths counted in steps. A door's sizes are whole numbers of a step, a
// fraction 1/s of the door's unit: s = 1 for whole units (the default, and
// the only step of the metric units) or, for an inch shop, 2, 4, 8, 16 or
// 32. Because sizes stay integer counts of steps, adding and dividing them
// is exact: a 32 1/8 door is 514 sixteenths, and its members and openings
// add back up to 514, never to 32.1249.... Texts are made and read only at
// the edges: LengthText for a sheet, LengthCsvText for a cut optimiser,
// ReadLength for what a user types.

// Every step a door may be counted in, as steps per unit: whole units,
// then halves down to thirty-seconds. Only powers of two, so that every
// length has a decimal that ends (LengthCsvText).
inline constexpr std::array<std::int32_t, 6> kAllSteps = {1, 2, 4, 8, 16, 32};

// The step to offer an inch shop when it picks inches: sixteenths. The
// drawing details keep 1 until a step is chosen, so that details made
// before steps existed draw as they did.
inline constexpr std::int32_t kOfferedInchSteps = 16;

bool IsStep(std::int32_t stepsPerUnit);

// "1" for whole units, else "1/2", "1/4", ... "1/32".
std::string StepText(std::int32_t stepsPerUnit);
// The reverse of StepText; nothing for any other text.
std::optional<std::int32_t> StepOfText(std::string_view text);

struct TLengthFormat {
  // Steps in one unit; a value not in kAllSteps is taken as 1.
  std::int32_t StepsPerUnit = 1;
  friend bool operator==(const TLengthFormat&, const TLengthFormat&) = default;
};

// A length for people: with whole units exactly std::to_string, so a
// sheet in whole units reads as it always has; with a finer step a whole
// number and a reduced fraction: "80 1/4", "4 1/2", "3/8", "-1 1/16", "0".
std::string LengthText(std::int64_t steps, TLengthFormat format);

// A length for a cut optimiser's CSV: a decimal with a point, no blanks
// and no trailing zeros ("80.25", "0.375", "-1.0625", "80"). Exact, not
// rounded: a power of two's fractions end within five decimals. With whole
// units exactly std::to_string.
std::string LengthCsvText(std::int64_t steps, TLengthFormat format);

// A length as typed, read into steps, or why it was refused, in a phrase
// to follow the field's name in a message ("finer than 1/16").
struct TLengthRead {
  std::optional<std::int32_t> Steps;  // nothing when refused
  std::string Refusal;                // empty when read
};

// Reads a length typed in the format's unit. Blanks (U+0020) at either end
// are skipped; what is left must be, with an optional "-" in front that
// makes all of it negative:
//   80        a whole number of units
//   80.25     a decimal; ".25" too, with a digit after the point
//   3/8       a fraction alone, which may be 1 or more ("17/16")
//   80 1/4    a whole number, one or more blanks, a fraction under 1
//   80-1/4    the same joined by one hyphen
// Digits are 0 to 9 only. Refused, each with its reason: any other text (a
// sign inside, "+", blanks around the hyphen or the slash, hexadecimal); a
// fraction over 0; a fraction after a whole number that is not under 1; a
// value that is not a whole number of steps ("1/64" or "80.3" in
// sixteenths, "1/2" in whole units); and a value whose count of steps lies
// outside the 32 bits a door's field holds, checked without overflow
// however many digits are typed.
TLengthRead ReadLength(std::string_view text, TLengthFormat format);

}  // namespace door
