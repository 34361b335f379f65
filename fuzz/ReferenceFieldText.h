#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace door::fuzz {

// A second reading of a field text, written plainly and apart from the
// core's (no library parsing, one character at a time), so that the two
// can be compared on any bytes.
inline std::optional<std::int32_t> ReferenceFieldTextToInt(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;

  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }

  unsigned base = 10;
  if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
    base = 16;
    at += 1;
  } else if (at + 1 < text.size() && text[at] == '0' &&
             (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    base = 16;
    at += 2;
  }
  if (at == text.size()) return std::nullopt;  // no digits

  // Anything past 2^32 fails in either base, so the sum is capped there.
  constexpr std::uint64_t kCap = std::uint64_t{1} << 32;
  std::uint64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    magnitude = magnitude * base + digit;
    if (magnitude >= kCap) return std::nullopt;
  }

  if (base == 16) {
    // A 32-bit pattern; a sign negates it modulo 2^32.
    const std::uint64_t pattern = negative ? (kCap - magnitude) % kCap : magnitude;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace door::fuzz
