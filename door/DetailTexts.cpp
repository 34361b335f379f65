#include "DetailTexts.h"

#include <algorithm>

#include "Bounds.h"
#include "FieldConversion.h"

namespace door {
namespace {

// For the details and for const details alike.
template <typename TDetails>
auto TextOf(TDetails& details, TDetailField field) -> decltype(&details.Job) {
  switch (field) {
    case TDetailField::Job:
      return &details.Job;
    case TDetailField::Customer:
      return &details.Customer;
    case TDetailField::DoorRef:
      return &details.DoorRef;
    case TDetailField::DrawnBy:
      return &details.DrawnBy;
    case TDetailField::Date:
      return &details.Date;
    case TDetailField::Notes:
      return &details.Notes;
    default:
      return nullptr;
  }
}

template <typename TDetails>
auto NumberOf(TDetails& details, TDetailField field) -> decltype(&details.Allowances.Joint) {
  if (field == TDetailField::JointAllowance) return &details.Allowances.Joint;
  if (field == TDetailField::PanelAllowance) return &details.Allowances.Panel;
  return nullptr;
}

}  // namespace

std::string_view DetailName(TDetailField field) {
  // In the enumeration's order.
  constexpr std::array<std::string_view, kDetailFields.size()> kNames = {
      "job",  "customer", "door",           "drawnBy",        "date", "notes",
      "unit", "paper",    "jointAllowance", "panelAllowance", "step"};
  return kNames.at(static_cast<std::size_t>(field));
}

bool IsNumberDetail(TDetailField field) {
  return field == TDetailField::JointAllowance || field == TDetailField::PanelAllowance;
}

std::string DetailText(const TDrawingDetails& details, TDetailField field) {
  if (const std::string* text = TextOf(details, field)) return *text;
  if (const std::int64_t* number = NumberOf(details, field)) return std::to_string(*number);
  if (field == TDetailField::Unit) return std::string(UnitText(details.Unit));
  if (field == TDetailField::Step) {
    return StepText(IsStep(details.StepsPerUnit) ? details.StepsPerUnit : 1);
  }
  return std::string(PaperName(details.Paper));
}

std::size_t MaxDetailChars(TDetailField field) {
  return field == TDetailField::Notes ? kMaxNotesChars : kMaxLineTextChars;
}

std::size_t TextChars(std::string_view utf8) {
  // Every byte but a continuation byte (10xxxxxx) starts a character.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
  }));
}

std::optional<std::int64_t> DetailNumber(const TDrawingDetails& details, TDetailField field) {
  if (const std::int64_t* number = NumberOf(details, field)) return *number;
  return std::nullopt;
}

bool SetDetail(TDrawingDetails& details, TDetailField field, std::string_view text) {
  if (std::string* into = TextOf(details, field)) {
    if (TextChars(text) > MaxDetailChars(field)) return false;
    into->assign(text);
    return true;
  }
  if (std::int64_t* into = NumberOf(details, field)) {
    const std::optional<std::int32_t> number = TryFieldTextToInt(text);
    if (!number || *number < 0 || *number > kMaxAllowance) return false;
    *into = *number;
    return true;
  }
  if (field == TDetailField::Unit) {
    const std::optional<TUnit> unit = UnitOfText(text);
    if (unit) details.Unit = *unit;
    return unit.has_value();
  }
  if (field == TDetailField::Step) {
    const std::optional<std::int32_t> step = StepOfText(text);
    if (step) details.StepsPerUnit = *step;
    return step.has_value();
  }
  const std::optional<TPaper> paper = PaperOfName(text);
  if (paper) details.Paper = *paper;
  return paper.has_value();
}

TDetailsRead ReadDetails(const TDetailLookup& lookup, TDrawingDetails start) {
  TDetailsRead read{std::move(start), {}};
  for (const TDetailField field : kDetailFields) {
    const std::optional<std::string> text = lookup(field);
    if (text && !SetDetail(read.Details, field, *text)) read.Refused.push_back(field);
  }
  return read;
}

}  // namespace door
