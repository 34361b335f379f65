#include "DrawingScale.h"

#include <algorithm>
#include <array>

namespace door {
namespace {

// Each of them a whole number of eighths of an inch to the foot.
constexpr std::array<std::int64_t, 9> kArchitecturalScales = {1, 2, 4, 8, 12, 16, 24, 48, 96};
constexpr TLengthFormat kEighths{8};
constexpr std::int64_t kInchesPerFoot = 12;
constexpr std::int64_t kLargestScale = 1'000'000'000'000'000;

bool IsArchitectural(std::int64_t denominator) {
  return std::find(kArchitecturalScales.begin(), kArchitecturalScales.end(), denominator) !=
         kArchitecturalScales.end();
}

const std::vector<std::int64_t>& InchScales() {
  static const std::vector<std::int64_t> scales = [] {
    std::vector<std::int64_t> steps(kArchitecturalScales.begin(), kArchitecturalScales.end());
    while (steps.back() < kLargestScale) steps.push_back(steps.back() * 2);
    return steps;
  }();
  return scales;
}

}  // namespace

const std::vector<std::int64_t>& StandardScales() {
  static const std::vector<std::int64_t> scales = [] {
    std::vector<std::int64_t> steps{1, 2, 5, 10, 20, 25, 50, 100};
    while (steps.back() < kLargestScale) {
      const std::size_t n = steps.size();
      for (std::size_t i = n - 4; i < n; ++i) steps.push_back(steps[i] * 10);
    }
    return steps;
  }();
  return scales;
}

const std::vector<std::int64_t>& StandardScales(TUnit unit) {
  return unit == TUnit::In ? InchScales() : StandardScales();
}

std::string ScaleText(std::int64_t denominator, std::string_view paperName) {
  if (denominator == 0) return "Not to scale";
  return "1:" + std::to_string(denominator) + " on " + std::string(paperName);
}

std::string ScaleText(std::int64_t denominator, TUnit unit, std::string_view paperName) {
  if (unit != TUnit::In || !IsArchitectural(denominator)) {
    return ScaleText(denominator, paperName);
  }
  const std::int64_t eighthsToAFoot = kInchesPerFoot * kEighths.StepsPerUnit / denominator;
  return "1:" + std::to_string(denominator) + " (" + LengthText(eighthsToAFoot, kEighths) +
         "\" = 1'-0\") on " + std::string(paperName);
}

}  // namespace door
