/*
 * Converts the parts of a TConstruction to and from text, one TConstructionField at a time.
 * WidthOf, NumberOf and TextOf each give a pointer to the member behind a field, or null when the
 * field is of another kind. ConstructionText and SetConstruction try them in that order and treat
 * what is left as a choice, so these three and KindOf must sort the fields alike. Choices travel
 * by position: an index into ConstructionChoices is cast to the enumeration and back, and the name
 * functions at the end rest on the same rule.
 */
#include "ConstructionTexts.h"

#include <algorithm>
#include <limits>

#include "Bounds.h"
#include "DetailTexts.h"
#include "FieldConversion.h"

namespace door {
namespace {

using F = TConstructionField;

// For the construction and for a const one alike.
template <typename TC>
auto WidthOf(TC& construction, F field) -> decltype(&construction.Widths.LeftStile) {
  // For a const construction TC is deduced as const, so the pointer returned is to a const
  // optional and reading and writing share this one switch. A non-null result says that the field
  // is a width, not that a width is set.
  auto& widths = construction.Widths;
  switch (field) {
    case F::LeftStileWidth:
      return &widths.LeftStile;
    case F::RightStileWidth:
      return &widths.RightStile;
    case F::TopRailWidth:
      return &widths.TopRail;
    case F::BottomRailWidth:
      return &widths.BottomRail;
    case F::MidRailWidth:
      return &widths.MidRail;
    case F::MuntinWidth:
      return &widths.Muntin;
    default:
      return nullptr;
  }
}

// Horn and the two thicknesses share one path because all three are plain 64-bit numbers with 0
// for none. The pointer leads into `construction` and must not outlive it.
template <typename TC>
auto NumberOf(TC& construction, F field) -> decltype(&construction.Horn) {
  if (field == F::Horn) return &construction.Horn;
  if (field == F::FrameThickness) return &construction.Frame.Thickness;
  if (field == F::PanelThickness) return &construction.Panels.Thickness;
  return nullptr;
}

template <typename TC>
auto TextOf(TC& construction, F field) -> decltype(&construction.Frame.Material) {
  if (field == F::FrameMaterial) return &construction.Frame.Material;
  if (field == F::PanelMaterial) return &construction.Panels.Material;
  return nullptr;
}

// A choice field's value as the index of its choice, and back.
std::size_t ChoiceIndex(const TConstruction& construction, F field) {
  switch (field) {
    case F::Build:
      return static_cast<std::size_t>(construction.Build);
    case F::Remainder:
      return static_cast<std::size_t>(construction.Remainder);
    case F::Upper:
      return static_cast<std::size_t>(construction.Upper);
    // Lower sits in the default, so a field that is no choice would be read as Lower.
    // ConstructionText comes here only after the three pointer lookups have all given null.
    default:
      return static_cast<std::size_t>(construction.Lower);
  }
}

// The casts check no range: `index` must be a position in ConstructionChoices(field), as
// SetConstruction passes it.
void SetChoice(TConstruction& construction, F field, std::size_t index) {
  switch (field) {
    case F::Build:
      construction.Build = static_cast<TBuild>(index);
      break;
    case F::Remainder:
      construction.Remainder = static_cast<TRemainder>(index);
      break;
    case F::Upper:
      construction.Upper = static_cast<TInfill>(index);
      break;
    default:
      construction.Lower = static_cast<TInfill>(index);
      break;
  }
}

std::string Quoted(std::string_view text) { return "\u201C" + std::string(text) + "\u201D"; }

// A whole number as a field reads it, within [least, most].
std::optional<std::int64_t> NumberWithin(std::string_view text, std::int64_t least,
                                         std::int64_t most) {
  // The text is parsed to 32 bits and compared as 64, so no result exceeds 2147483647 even where
  // `most` is larger.
  const std::optional<std::int32_t> number = TryFieldTextToInt(text);
  if (!number || *number < least || *number > most) return std::nullopt;
  return *number;
}

}  // namespace

TConstructionKind KindOf(TConstructionField field) {
  switch (field) {
    case F::Build:
    case F::Remainder:
    case F::Upper:
    case F::Lower:
      return TConstructionKind::Choice;
    case F::Horn:
    case F::FrameThickness:
    case F::PanelThickness:
      return TConstructionKind::Number;
    case F::FrameMaterial:
    case F::PanelMaterial:
      return TConstructionKind::Text;
    // The six widths end here. A new field of another kind needs its own case above, or it is
    // reported as a width.
    default:
      return TConstructionKind::Width;
  }
}

std::string_view ConstructionName(TConstructionField field) {
  // In the enumeration's order.
  constexpr std::array<std::string_view, kConstructionFields.size()> kNames = {
      "leftStileWidth", "rightStileWidth", "topRailWidth",  "bottomRailWidth",
      "midRailWidth",   "muntinWidth",     "build",         "remainder",
      "horn",           "upper",           "lower",         "frameMaterial",
      "frameThickness", "panelMaterial",   "panelThickness"};
  // The view points at a string literal, so it stays valid after the local array is gone. A value
  // outside the enumeration makes at() throw.
  return kNames.at(static_cast<std::size_t>(field));
}

std::string_view ConstructionLabel(TConstructionField field) {
  // Indexed by the enumeration's value, like the names. The size follows kConstructionFields, so a
  // label forgotten at the end would still compile and come out empty.
  constexpr std::array<std::string_view, kConstructionFields.size()> kLabels = {"Left stile width",
                                                                                "Right stile width",
                                                                                "Top rail width",
                                                                                "Bottom rail width",
                                                                                "Mid rail width",
                                                                                "Muntin width",
                                                                                "Build",
                                                                                "Remainder",
                                                                                "Horn",
                                                                                "Upper openings",
                                                                                "Lower openings",
                                                                                "Frame material",
                                                                                "Frame thickness",
                                                                                "Panel material",
                                                                                "Panel thickness"};
  return kLabels.at(static_cast<std::size_t>(field));
}

std::vector<TConstructionChoice> ConstructionChoices(TConstructionField field) {
  // In each enumeration's order, so a choice's index is its value.
  switch (field) {
    case F::Build:
      return {{"muntins-through", "Muntins run through"},
              {"mid-rail-through", "Mid rail runs through"}};
    case F::Remainder:
      return {{"right-stile", "To the right stile"},
              {"stiles", "Shared by the stiles"},
              {"openings", "Shared by the openings"}};
    // Both rows share one list, which is why InfillName and InfillOfName can ask for Upper alone.
    case F::Upper:
    case F::Lower:
      return {{"opening", "Open"}, {"panel", "Panel"}, {"glass", "Glass"}};
    default:
      return {};
  }
}

std::string ConstructionText(const TConstruction& construction, TConstructionField field) {
  if (const auto* width = WidthOf(construction, field)) {
    // The test above is on the pointer, this one on the optional it leads to: a width that is not
    // set ends here as "" and does not fall through to the choices.
    return *width ? std::to_string(**width) : std::string();
  }
  if (const auto* number = NumberOf(construction, field)) return std::to_string(*number);
  if (const auto* text = TextOf(construction, field)) return *text;
  // Only choice fields get this far; for another kind the list would be empty and at() would
  // throw.
  return std::string(ConstructionChoices(field).at(ChoiceIndex(construction, field)).Text);
}

// Each branch writes to the field after its checks have passed, so a refused text leaves the
// construction untouched.
std::optional<std::string> SetConstruction(TConstruction& construction, TConstructionField field,
                                           std::string_view text) {
  const std::string named = std::string(ConstructionLabel(field)) + ": ";
  if (auto* width = WidthOf(construction, field)) {
    // Tested before parsing, because empty means "as the mullion" here: it clears a width set
    // earlier, whereas "0" is refused.
    if (text.empty()) {
      width->reset();
      return std::nullopt;
    }
    const auto number = NumberWithin(text, 1, std::numeric_limits<std::int32_t>::max());
    if (!number) {
      return named + Quoted(text) +
             " is not a whole number from 1 to 2147483647; leave it empty for the mullion\u2019s "
             "width.";
    }
    *width = *number;
    return std::nullopt;
  }
  if (auto* into = NumberOf(construction, field)) {
    // Empty is none, as a timber names no thickness until it is given.
    const auto number =
        text.empty() ? std::optional<std::int64_t>(0) : NumberWithin(text, 0, kMaxAllowance);
    if (!number) {
      return named + Quoted(text) + " is not a whole number from 0 to " +
             std::to_string(kMaxAllowance) + ".";
    }
    *into = *number;
    return std::nullopt;
  }
  if (auto* into = TextOf(construction, field)) {
    // The limit is on what TextChars counts, not on text.size(), and a text that is too long is
    // refused whole, not cut short.
    if (TextChars(text) > kMaxLineTextChars) {
      return named + "longer than " + std::to_string(kMaxLineTextChars) + " characters.";
    }
    into->assign(text);
    return std::nullopt;
  }
  const std::vector<TConstructionChoice> choices = ConstructionChoices(field);
  // The match is exact, so "Stiles" or an empty text is refused where "stiles" is taken; a label
  // such as "Glass" is not accepted for "glass" either.
  const auto chosen = std::find_if(choices.begin(), choices.end(),
                                   [&](const TConstructionChoice& c) { return c.Text == text; });
  if (chosen == choices.end()) return named + Quoted(text) + " is not one of its choices.";
  // The position found is the enumeration's value: for Remainder, "openings" is third in the list,
  // so index 2 becomes TRemainder::Openings.
  SetChoice(construction, field, static_cast<std::size_t>(chosen - choices.begin()));
  return std::nullopt;
}

TConstruction ReadConstruction(const TConstructionLookup& lookup, TConstruction start) {
  for (const TConstructionField field : kConstructionFields) {
    // No text and an empty text differ: without one the field keeps its value from `start`, while
    // "" sets a width back to the mullion's and a number to 0.
    const std::optional<std::string> text = lookup(field);
    // The message of a refusal is dropped on purpose of the loop going on: one bad text costs its
    // own field and none of the others.
    if (text) SetConstruction(start, field, *text);
  }
  return start;
}

std::optional<std::int64_t> GlassAllowanceOfText(std::string_view text) {
  // Unlike the number fields in SetConstruction, an empty text is not turned into 0 here but goes
  // to the parser as it is.
  return NumberWithin(text, -kMaxAllowance, kMaxAllowance);
}

namespace {

// A choice's name is its Text among the field's choices, which are in the
// order of the enumeration.
template <typename T>
std::string_view ChoiceName(TConstructionField field, T choice) {
  // The vector is a temporary, but Text is a view of a string literal, so the result outlives it.
  return ConstructionChoices(field).at(static_cast<std::size_t>(choice)).Text;
}

template <typename T, std::size_t N>
std::optional<T> ChoiceOfName(TConstructionField field, const std::array<T, N>& all,
                              std::string_view name) {
  // Searches by the names that ChoiceName gives, so reading and writing a name cannot drift apart.
  // A choice missing from `all` would never be found, even with a name in the list.
  for (const T choice : all) {
    if (ChoiceName(field, choice) == name) return choice;
  }
  return std::nullopt;
}

}  // namespace

std::string_view BuildName(TBuild build) { return ChoiceName(F::Build, build); }
std::string_view RemainderName(TRemainder remainder) {
  return ChoiceName(F::Remainder, remainder);
}
std::string_view InfillName(TInfill infill) { return ChoiceName(F::Upper, infill); }
std::optional<TBuild> BuildOfName(std::string_view name) {
  return ChoiceOfName(F::Build, kAllBuilds, name);
}
std::optional<TRemainder> RemainderOfName(std::string_view name) {
  return ChoiceOfName(F::Remainder, kAllRemainders, name);
}
std::optional<TInfill> InfillOfName(std::string_view name) {
  return ChoiceOfName(F::Upper, kAllInfills, name);
}

}  // namespace door
