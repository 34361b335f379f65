#include "FieldConversion.h"

#include <charconv>
#include <limits>

namespace door {
namespace {

// Parses all of `digits` in `base` as an unsigned number of type T; fails on
// anything else, on no digits, and on a value T cannot hold.
template <typename T>
std::optional<T> ParseAllDigits(std::string_view digits, int base) {
  T value{};
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

bool IsHexPrefix(char c) { return c == '$' || c == 'x' || c == 'X'; }

// Strips a hexadecimal prefix; true when there was one.
bool ConsumeHexPrefix(std::string_view& text) {
  if (!text.empty() && IsHexPrefix(text.front())) {
    text.remove_prefix(1);
    return true;
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> TryFieldTextToInt(std::string_view text) {
  const auto firstNonBlank = text.find_first_not_of(' ');
  if (firstNonBlank == std::string_view::npos) return std::nullopt;
  text.remove_prefix(firstNonBlank);

  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  if (ConsumeHexPrefix(text)) {
    // A bit pattern: negate modulo 2^32, as a 32-bit machine would, so
    // "-$80000000" reads as -2147483648 rather than overflowing.
    const auto pattern = ParseAllDigits<std::uint32_t>(text, 16);
    if (!pattern) return std::nullopt;
    const std::uint32_t bits = negative ? 0U - *pattern : *pattern;
    return static_cast<std::int32_t>(bits);
  }

  // The magnitude is read unsigned so that -2147483648 fits before the sign
  // is applied; its bound depends on the sign.
  const auto magnitude = ParseAllDigits<std::uint32_t>(text, 10);
  if (!magnitude) return std::nullopt;
  constexpr auto kMax = std::uint32_t{std::numeric_limits<std::int32_t>::max()};
  if (*magnitude > kMax + (negative ? 1U : 0U)) return std::nullopt;
  const std::int64_t value = negative ? -std::int64_t{*magnitude} : std::int64_t{*magnitude};
  return static_cast<std::int32_t>(value);
}

std::int32_t FieldTextToInt(std::string_view text) { return TryFieldTextToInt(text).value_or(0); }

}  // namespace door
