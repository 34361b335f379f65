#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DrawingDetails.h"

namespace door {

// The drawing details field by field, as texts: the one mapping between a
// TDrawingDetails and wherever its texts are kept or typed (the settings,
// the job file, the command line), so that each of those says only where
// its texts come from and what it calls them.

enum class TDetailField {
  Job,
  Customer,
  DoorRef,
  DrawnBy,
  Date,
  Notes,
  Unit,
  Paper,
  JointAllowance,
  PanelAllowance,
  Step
};

// Every field, in the Drawing Details dialog's order, then the step, which
// the dialog does not offer.
inline constexpr std::array kDetailFields = {TDetailField::Job,
                                             TDetailField::Customer,
                                             TDetailField::DoorRef,
                                             TDetailField::DrawnBy,
                                             TDetailField::Date,
                                             TDetailField::Notes,
                                             TDetailField::Unit,
                                             TDetailField::Paper,
                                             TDetailField::JointAllowance,
                                             TDetailField::PanelAllowance,
                                             TDetailField::Step};

// The field's name as the job file has it: "job", "customer", "door",
// "drawnBy", "date", "notes", "unit", "paper", "jointAllowance",
// "panelAllowance", "step". (The kept settings use the same with a
// capital.)
std::string_view DetailName(TDetailField field);

// The allowances are whole numbers; the rest are texts.
bool IsNumberDetail(TDetailField field);

// The field's value as text: the unit's ("" for none), the paper's name,
// an allowance in decimal digits, the step as StepText writes it ("1",
// "1/16"; "1" for a count of steps that is none of kAllSteps, as the
// lengths take it, so that the text always reads back).
std::string DetailText(const TDrawingDetails& details, TDetailField field);

// An allowance's value; nothing for the fields that are texts.
std::optional<std::int64_t> DetailNumber(const TDrawingDetails& details, TDetailField field);

// The longest text a field takes, in characters (Bounds.h), and how many
// characters (code points) UTF-8 text holds.
std::size_t MaxDetailChars(TDetailField field);
std::size_t TextChars(std::string_view utf8);

// Sets the field from its text. False, leaving it as it was, for a text
// that is no value of the field: a unit or paper not named as UnitText and
// PaperName name them, a step not written as StepText writes one, an
// allowance that is not a whole number from 0 to kMaxAllowance as a field
// reads it, or a text longer than MaxDetailChars.
bool SetDetail(TDrawingDetails& details, TDetailField field, std::string_view text);

// A field's text from wherever it is kept; nothing when it is not there.
using TDetailLookup = std::function<std::optional<std::string>(TDetailField)>;

// `start` with every field the lookup has a text for set from it. The
// fields whose text was refused keep their value from `start` and are
// listed, in kDetailFields' order.
struct TDetailsRead {
  TDrawingDetails Details;
  std::vector<TDetailField> Refused;
};
TDetailsRead ReadDetails(const TDetailLookup& lookup, TDrawingDetails start = {});

}  // namespace door
