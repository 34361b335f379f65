#include "ConstructionTexts.h"

#include <algorithm>

namespace door {
namespace {

template <typename T, std::size_t N>
std::optional<T> OfName(const std::array<T, N>& all, std::string_view (*name)(T),
                        std::string_view text) {
  const auto found =
      std::find_if(all.begin(), all.end(), [&](T item) { return name(item) == text; });
  if (found == all.end()) return std::nullopt;
  return *found;
}

}  // namespace

std::string_view BuildName(TBuild build) {
  return build == TBuild::MidRailThrough ? "mid-rail-through" : "muntins-through";
}

std::string_view RemainderName(TRemainder remainder) {
  switch (remainder) {
    case TRemainder::Stiles:
      return "stiles";
    case TRemainder::Openings:
      return "openings";
    case TRemainder::RightStile:
      break;
  }
  return "right-stile";
}

std::string_view InfillName(TInfill infill) {
  switch (infill) {
    case TInfill::Panel:
      return "panel";
    case TInfill::Glass:
      return "glass";
    case TInfill::Opening:
      break;
  }
  return "opening";
}

std::optional<TBuild> BuildOfName(std::string_view name) {
  return OfName(kAllBuilds, BuildName, name);
}
std::optional<TRemainder> RemainderOfName(std::string_view name) {
  return OfName(kAllRemainders, RemainderName, name);
}
std::optional<TInfill> InfillOfName(std::string_view name) {
  return OfName(kAllInfills, InfillName, name);
}

}  // namespace door
