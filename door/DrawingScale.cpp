#include "DrawingScale.h"

namespace door {

const std::vector<std::int64_t>& StandardScales() {
  static const std::vector<std::int64_t> scales = [] {
    std::vector<std::int64_t> steps{1, 2, 5, 10, 20, 25, 50, 100};
    constexpr std::int64_t kLargest = 1'000'000'000'000'000;
    while (steps.back() < kLargest) {
      const std::size_t n = steps.size();
      for (std::size_t i = n - 4; i < n; ++i) steps.push_back(steps[i] * 10);
    }
    return steps;
  }();
  return scales;
}

std::string ScaleText(std::int64_t denominator, std::string_view paperName) {
  if (denominator == 0) return "Not to scale";
  return "1:" + std::to_string(denominator) + " on " + std::string(paperName);
}

}  // namespace door
