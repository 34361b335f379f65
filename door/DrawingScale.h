#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace door {

// The standard drawing scales 1:n, largest first: 1, 2, 5, 10, 20, 25,
// 50, 100, then the last four steps times ten over and over (200, 250,
// 500, 1000, 2000, ...), up to 1:10^15, which draws even a door of
// 2147483647 m smaller than a sheet.
const std::vector<std::int64_t>& StandardScales();

// "1:10 on A4"; "Not to scale" for a denominator of 0.
std::string ScaleText(std::int64_t denominator, std::string_view paperName);

}  // namespace door
