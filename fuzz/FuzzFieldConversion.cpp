// Arbitrary bytes into the field conversion. Besides not crashing, it must
// agree with a plain second reading, ignore leading blanks, fail on any
// text that does not end in a digit, and read every value it produces back
// from its decimal and its hexadecimal spellings.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FieldConversion.h"
#include "FuzzCheck.h"
#include "ReferenceFieldText.h"

namespace {

using door::TryFieldTextToInt;
using door::fuzz::Require;

bool IsDigitOfEitherBase(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string InBase(std::uint64_t magnitude, int base) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, magnitude, base);
  return std::string(digits, result.ptr);
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool Reads(const std::string& text, std::int32_t value) { return TryFieldTextToInt(text) == value; }

void CheckDecimalSpellings(std::int32_t value) {
  const std::int64_t wide = value;
  const std::string sign = value < 0 ? "-" : "";
  const std::string magnitude = InBase(static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 10);
  Require(Reads(std::to_string(value), value), "decimal spelling reads back");
  Require(Reads("   " + std::to_string(value), value), "decimal after blanks reads back");
  Require(Reads(sign + "000" + magnitude, value), "decimal with leading zeros reads back");
  if (value >= 0) Require(Reads("+" + magnitude, value), "decimal with a plus reads back");
  // 2^32 away is the same 32-bit pattern, but outside the decimal range.
  Require(!TryFieldTextToInt(std::to_string(wide + (std::int64_t{1} << 32))),
          "decimal above the range fails");
  Require(!TryFieldTextToInt(std::to_string(wide - (std::int64_t{1} << 32))),
          "decimal below the range fails");
}

void CheckHexSpellings(std::int32_t value) {
  const auto pattern = static_cast<std::uint32_t>(value);
  const std::string lower = InBase(pattern, 16);
  const std::string padded = std::string(8 - lower.size(), '0') + lower;
  const std::string negated = InBase(std::uint32_t{0} - pattern, 16);
  for (const char* prefix : {"$", "x", "X", "0x", "0X"}) {
    const std::string p = prefix;
    Require(Reads(p + lower, value), "hex pattern reads back");
    Require(Reads(p + Upper(lower), value), "upper-case hex pattern reads back");
    Require(Reads(" +" + p + padded, value), "eight-digit hex pattern reads back");
    Require(Reads("-" + p + negated, value), "negated hex pattern reads back");
    Require(!TryFieldTextToInt(p + "1" + padded), "nine significant hex digits fail");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const auto value = TryFieldTextToInt(text);

  Require(value == door::fuzz::ReferenceFieldTextToInt(text), "agrees with the plain reading");
  Require(door::FieldTextToInt(text) == value.value_or(0), "a failed text reads as 0");
  Require(TryFieldTextToInt(" " + text) == value, "a leading blank changes nothing");
  if (size > 0 && !IsDigitOfEitherBase(data[size - 1])) {
    Require(!value, "a text ending in a non-digit fails");
  }
  for (int byte = 0; byte < 256; ++byte) {
    if (IsDigitOfEitherBase(static_cast<unsigned char>(byte))) continue;
    text.push_back(static_cast<char>(byte));
    Require(!TryFieldTextToInt(text), "a non-digit appended makes the text fail");
    text.pop_back();
  }

  if (value) {
    CheckDecimalSpellings(*value);
    CheckHexSpellings(*value);
  }
  return 0;
}
