#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DrawingDetails.h"

namespace door {

// The standard drawing scales 1:n, largest first: 1, 2, 5, 10, 20, 25,
// 50, 100, then the last four steps times ten over and over (200, 250,
// 500, 1000, 2000, ...), up to 1:10^15, which draws even a door of
// 2147483647 m smaller than a sheet.
const std::vector<std::int64_t>& StandardScales();

// The standard scales for a drawing in `unit`. For inches the
// architectural ones, 1:1, 1:2, 1:4, 1:8, 1:12, 1:16, 1:24, 1:48, 1:96,
// then doubling on (1:192, 1:384, ...) past 1:10^15, so that any door
// fits; for every other unit StandardScales().
const std::vector<std::int64_t>& StandardScales(TUnit unit);

// "1:10 on A4"; "Not to scale" for a denominator of 0.
std::string ScaleText(std::int64_t denominator, std::string_view paperName);

// The same, with an inch drawing's architectural scales also given as the
// paper's inches to a foot of door (12/n): "1:12 (1" = 1'-0") on Letter",
// "1:48 (1/4" = 1'-0") on Letter". Beyond 1:96, where no shop reads a
// drawing that way, the ratio alone.
std::string ScaleText(std::int64_t denominator, TUnit unit, std::string_view paperName);

}  // namespace door
