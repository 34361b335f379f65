// Arbitrary bytes read as a length in every step. Besides not crashing, a
// text is either read or refused with a reason; what is read reads back
// from both its texts, blanks around it change nothing, and a length whole
// in one step is the same length in every finer one; whether a text has a
// length's form does not hang on the step.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "FuzzCheck.h"
#include "Length.h"

namespace {

using door::ReadLength;
using door::TLengthFormat;
using door::fuzz::Require;

constexpr const char* kNotALength = "not a length: write it as 80, 80 1/4, 80-1/4, 3/8 or 80.25";

void CheckRead(const std::string& text, std::int32_t steps, TLengthFormat format) {
  Require(ReadLength(door::LengthText(steps, format), format).Steps == steps,
          "the sheet's text reads back");
  Require(ReadLength(door::LengthCsvText(steps, format), format).Steps == steps,
          "the CSV's text reads back");
  Require(ReadLength("  " + text + " ", format).Steps == steps, "blanks around change nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool hasForm = ReadLength(text, {1}).Refusal != kNotALength;
  for (std::size_t i = 0; i < door::kAllSteps.size(); ++i) {
    const TLengthFormat format{door::kAllSteps[i]};
    const door::TLengthRead read = ReadLength(text, format);
    Require(read.Steps.has_value() == read.Refusal.empty(), "read or refused with a reason");
    Require((read.Refusal != kNotALength) == hasForm, "the form does not hang on the step");
    if (!read.Steps) continue;
    CheckRead(text, *read.Steps, format);
    for (std::size_t j = i + 1; j < door::kAllSteps.size(); ++j) {
      const TLengthFormat finer{door::kAllSteps[j]};
      const std::int64_t scaled =
          std::int64_t{*read.Steps} * (finer.StepsPerUnit / format.StepsPerUnit);
      if (scaled < std::numeric_limits<std::int32_t>::min() ||
          scaled > std::numeric_limits<std::int32_t>::max()) {
        continue;
      }
      Require(ReadLength(text, finer).Steps == scaled, "whole in a step, whole in a finer one");
    }
  }
  return 0;
}
