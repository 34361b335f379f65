#include "Length.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace door {
namespace {

std::int32_t StepsOf(TLengthFormat format) {
  return IsStep(format.StepsPerUnit) ? format.StepsPerUnit : 1;
}

// A length split into its sign, whole units and the steps left over. The
// magnitude is unsigned so that the most negative count has one too.
struct TSplit {
  bool Negative;
  std::uint64_t Whole;
  std::uint64_t Rest;  // under the steps per unit
};

TSplit Split(std::int64_t steps, std::int32_t stepsPerUnit) {
  const auto raw = static_cast<std::uint64_t>(steps);
  const std::uint64_t magnitude = steps < 0 ? 0 - raw : raw;
  const auto per = static_cast<std::uint64_t>(stepsPerUnit);
  return {steps < 0, magnitude / per, magnitude % per};
}

std::string SignText(const TSplit& split) { return split.Negative ? "-" : ""; }

// The forms ReadLength takes, pulled apart before any digit is valued.
struct TLengthParts {
  bool Negative = false;
  std::string_view Whole;  // digits; empty before a lone fraction or ".25"
  std::string_view Numerator, Denominator;
  std::string_view Decimals;  // after a point
  bool Mixed = false;         // a whole number and a fraction
};

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SplitFraction(std::string_view text, TLengthParts& parts) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  parts.Numerator = text.substr(0, slash);
  parts.Denominator = text.substr(slash + 1);
  return IsDigits(parts.Numerator) && IsDigits(parts.Denominator);
}

std::optional<TLengthParts> PartsOf(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);

  TLengthParts parts;
  if (text.front() == '-') {
    parts.Negative = true;
    text.remove_prefix(1);
  }
  if (text.find('/') != std::string_view::npos) {
    const std::size_t joint = text.find_first_of(" -");
    if (joint == std::string_view::npos) {
      if (!SplitFraction(text, parts)) return std::nullopt;
      return parts;
    }
    parts.Mixed = true;
    parts.Whole = text.substr(0, joint);
    std::string_view fraction = text.substr(joint + 1);
    if (text[joint] == ' ') {
      fraction.remove_prefix(std::min(fraction.find_first_not_of(' '), fraction.size()));
    }
    if (!IsDigits(parts.Whole) || !SplitFraction(fraction, parts)) return std::nullopt;
    return parts;
  }
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    parts.Whole = text.substr(0, point);
    parts.Decimals = text.substr(point + 1);
    if ((!parts.Whole.empty() && !IsDigits(parts.Whole)) || !IsDigits(parts.Decimals)) {
      return std::nullopt;
    }
    return parts;
  }
  parts.Whole = text;
  if (!IsDigits(parts.Whole)) return std::nullopt;
  return parts;
}

// Past this no count of steps (at most 32 per unit) can be in range, yet
// 32 times it still fits 64 bits with room to add.
constexpr std::int64_t kDigitsCap = std::int64_t{1} << 31;

// The value of a run of digits, or nothing above kDigitsCap: read digit
// by digit and stopped there, so that no length of text overflows.
std::optional<std::int64_t> ValueOf(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kDigitsCap) return std::nullopt;
  }
  return value;
}

TLengthRead Refused(std::string refusal) { return {std::nullopt, std::move(refusal)}; }

std::string FinerThanTheStep(std::int32_t stepsPerUnit) {
  return stepsPerUnit == 1 ? "not a whole number" : "finer than " + StepText(stepsPerUnit);
}

// The steps in numerator/denominator units, when that is a whole number.
std::optional<std::int64_t> StepsOfFraction(std::int64_t numerator, std::int64_t denominator,
                                            std::int32_t stepsPerUnit) {
  const std::int64_t scaled = numerator * stepsPerUnit;
  if (scaled % denominator != 0) return std::nullopt;
  return scaled / denominator;
}

}  // namespace

bool IsStep(std::int32_t stepsPerUnit) {
  return std::find(kAllSteps.begin(), kAllSteps.end(), stepsPerUnit) != kAllSteps.end();
}

std::string StepText(std::int32_t stepsPerUnit) {
  return stepsPerUnit == 1 ? "1" : "1/" + std::to_string(stepsPerUnit);
}

std::optional<std::int32_t> StepOfText(std::string_view text) {
  for (const std::int32_t step : kAllSteps) {
    if (StepText(step) == text) return step;
  }
  return std::nullopt;
}

std::string LengthText(std::int64_t steps, TLengthFormat format) {
  const std::int32_t per = StepsOf(format);
  if (per == 1) return std::to_string(steps);
  const TSplit split = Split(steps, per);
  std::string text = SignText(split);
  if (split.Whole != 0 || split.Rest == 0) text += std::to_string(split.Whole);
  if (split.Rest != 0) {
    const std::uint64_t common = std::gcd(split.Rest, static_cast<std::uint64_t>(per));
    if (split.Whole != 0) text += ' ';
    text += std::to_string(split.Rest / common) + "/" +
            std::to_string(static_cast<std::uint64_t>(per) / common);
  }
  return text;
}

std::string LengthCsvText(std::int64_t steps, TLengthFormat format) {
  const std::int32_t per = StepsOf(format);
  if (per == 1) return std::to_string(steps);
  const TSplit split = Split(steps, per);
  std::string text = SignText(split) + std::to_string(split.Whole);
  if (split.Rest == 0) return text;
  // Rest / 2^k is Rest * 5^k / 10^k: k decimals, exactly.
  std::uint64_t decimals = split.Rest;
  std::size_t places = 0;
  for (std::int32_t left = per; left > 1; left /= 2, ++places) decimals *= 5;
  std::string digits = std::to_string(decimals);
  digits.insert(0, places - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + "." + digits;
}

TLengthRead ReadLength(std::string_view text, TLengthFormat format) {
  const std::int32_t per = StepsOf(format);
  const std::optional<TLengthParts> parts = PartsOf(text);
  if (!parts) return Refused("not a length: write it as 80, 80 1/4, 80-1/4, 3/8 or 80.25");

  const std::int64_t limit =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (parts->Negative ? 1 : 0);
  const std::string beyond = parts->Negative ? "smaller than " + LengthText(-limit, format)
                                             : "larger than " + LengthText(limit, format);
  const std::optional<std::int64_t> whole = ValueOf(parts->Whole);
  if (!whole) return Refused(beyond);
  std::int64_t steps = *whole * per;

  if (!parts->Denominator.empty()) {
    const std::optional<std::int64_t> numerator = ValueOf(parts->Numerator);
    const std::optional<std::int64_t> denominator = ValueOf(parts->Denominator);
    if (!numerator || !denominator) return Refused("a fraction of numbers too large");
    if (*denominator == 0) return Refused("a fraction over 0");
    if (parts->Mixed && *numerator >= *denominator) {
      return Refused("a fraction after a whole number that is not under 1");
    }
    const std::optional<std::int64_t> rest = StepsOfFraction(*numerator, *denominator, per);
    if (!rest) return Refused(FinerThanTheStep(per));
    steps += *rest;
  }

  if (!parts->Decimals.empty()) {
    const std::size_t last = parts->Decimals.find_last_not_of('0');
    const std::string_view decimals =
        last == std::string_view::npos ? std::string_view{} : parts->Decimals.substr(0, last + 1);
    // A step of 1/2^k ends within k <= 5 decimals, so more than nine
    // significant ones are never whole steps; nine keep 10^n in range.
    if (decimals.size() > 9) return Refused(FinerThanTheStep(per));
    std::int64_t power = 1;
    for (std::size_t i = 0; i < decimals.size(); ++i) power *= 10;
    const std::optional<std::int64_t> rest = StepsOfFraction(*ValueOf(decimals), power, per);
    if (!rest) return Refused(FinerThanTheStep(per));
    steps += *rest;
  }

  if (steps > limit) return Refused(beyond);
  return {static_cast<std::int32_t>(parts->Negative ? -steps : steps), {}};
}

}  // namespace door
