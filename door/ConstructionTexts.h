#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Construction.h"
#include "CutList.h"

namespace door {

// A door's construction field by field, as texts: the one mapping between
// a TConstruction and wherever its texts are typed or kept (the
// Construction dialog, the kept settings), as DetailTexts is for the
// drawing details. Numbers are read as the window's fields read them
// (FieldConversion.h: "$A" is 10).

enum class TConstructionField {
  LeftStileWidth,
  RightStileWidth,
  TopRailWidth,
  BottomRailWidth,
  MidRailWidth,
  MuntinWidth,
  Build,
  Remainder,
  Horn,
  Upper,
  Lower,
  FrameMaterial,
  FrameThickness,
  PanelMaterial,
  PanelThickness
};

// Every field, in the dialog's order.
inline constexpr std::array kConstructionFields = {
    TConstructionField::LeftStileWidth, TConstructionField::RightStileWidth,
    TConstructionField::TopRailWidth,   TConstructionField::BottomRailWidth,
    TConstructionField::MidRailWidth,   TConstructionField::MuntinWidth,
    TConstructionField::Build,          TConstructionField::Remainder,
    TConstructionField::Horn,           TConstructionField::Upper,
    TConstructionField::Lower,          TConstructionField::FrameMaterial,
    TConstructionField::FrameThickness, TConstructionField::PanelMaterial,
    TConstructionField::PanelThickness};

// How a field is typed: a member's width (empty: as the mullion), a whole
// number from 0 to kMaxAllowance (empty: 0), one of a few choices, a text.
enum class TConstructionKind { Width, Number, Choice, Text };
TConstructionKind KindOf(TConstructionField field);

// "leftStileWidth", "build", "frameThickness" ... (the kept settings use
// the same with a capital), and what the dialog calls it: "Left stile
// width", "Frame thickness" ...
std::string_view ConstructionName(TConstructionField field);
std::string_view ConstructionLabel(TConstructionField field);

// A choice field's choices, in the order they are offered, the default
// first: Text is what ConstructionText gives, Label what the dialog shows.
struct TConstructionChoice {
  std::string_view Text;
  std::string_view Label;
};
std::vector<TConstructionChoice> ConstructionChoices(TConstructionField field);

// The field's value as text: a width in decimal digits or "" for as the
// mullion, a choice's Text, a timber's material as it is.
std::string ConstructionText(const TConstruction& construction, TConstructionField field);

// Each choice by its name alone, as the command line and the job file
// spell them (ConstructionChoices' Text): "mid-rail-through", "stiles",
// "glass"; nothing for a name that is none of them.
inline constexpr std::array kAllBuilds = {TBuild::MuntinsThrough, TBuild::MidRailThrough};
inline constexpr std::array kAllRemainders = {TRemainder::RightStile, TRemainder::Stiles,
                                              TRemainder::Openings};
inline constexpr std::array kAllInfills = {TInfill::Opening, TInfill::Panel, TInfill::Glass};
std::string_view BuildName(TBuild build);
std::string_view RemainderName(TRemainder remainder);
std::string_view InfillName(TInfill infill);
std::optional<TBuild> BuildOfName(std::string_view name);
std::optional<TRemainder> RemainderOfName(std::string_view name);
std::optional<TInfill> InfillOfName(std::string_view name);

// Sets the field from its text; nothing when taken, otherwise why not,
// naming the field and the text ("Left stile width: “0” is not a whole
// number from 1 to 2147483647; leave it empty for the mullion's width."),
// the field as it was.
std::optional<std::string> SetConstruction(TConstruction& construction, TConstructionField field,
                                           std::string_view text);

// `start` with every field the lookup has a text for set from it; a text
// refused keeps the value from `start`.
using TConstructionLookup = std::function<std::optional<std::string>(TConstructionField)>;
TConstruction ReadConstruction(const TConstructionLookup& lookup, TConstruction start = {});

// The glass allowance: negative for a clearance, so -kMaxAllowance to
// kMaxAllowance; the joint and panel allowances, 0 to kMaxAllowance, are
// the drawing details' (DetailTexts.h).
inline constexpr std::string_view kGlassAllowanceName = "glassAllowance";
std::optional<std::int64_t> GlassAllowanceOfText(std::string_view text);

}  // namespace door
