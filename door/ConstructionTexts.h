#pragma once

// The construction's choices by name, one list each, as the command line,
// the job file and the kept settings spell them: "mid-rail-through",
// "stiles", "glass".

#include <array>
#include <optional>
#include <string_view>

#include "Construction.h"

namespace door {

inline constexpr std::array kAllBuilds = {TBuild::MuntinsThrough, TBuild::MidRailThrough};
inline constexpr std::array kAllRemainders = {TRemainder::RightStile, TRemainder::Stiles,
                                              TRemainder::Openings};
inline constexpr std::array kAllInfills = {TInfill::Opening, TInfill::Panel, TInfill::Glass};

// "muntins-through", "mid-rail-through".
std::string_view BuildName(TBuild build);
// "right-stile", "stiles", "openings".
std::string_view RemainderName(TRemainder remainder);
// "opening", "panel", "glass".
std::string_view InfillName(TInfill infill);

// The reverse of each; nothing for a name that is none of them, in any
// other spelling or case.
std::optional<TBuild> BuildOfName(std::string_view name);
std::optional<TRemainder> RemainderOfName(std::string_view name);
std::optional<TInfill> InfillOfName(std::string_view name);

}  // namespace door
