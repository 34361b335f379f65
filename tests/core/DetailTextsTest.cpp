#include <gtest/gtest.h>

#include <map>

#include "DetailTexts.h"
#include "RowName.h"

namespace door {
namespace {

// A field set from a text: what it holds after, or the text refused and
// the field as it was.
struct TDetailTextCase {
  const char* Name;
  TDetailField Field;
  const char* Text;
  bool Taken;
  const char* Kept;  // DetailText of the field after
};

class DetailTexts : public ::testing::TestWithParam<TDetailTextCase> {};

TEST_P(DetailTexts, SetFromTextOrRefused) {
  const TDetailTextCase& row = GetParam();
  TDrawingDetails details;
  details.Paper = TPaper::A3;  // not the default, so a refused paper shows
  EXPECT_EQ(SetDetail(details, row.Field, row.Text), row.Taken);
  EXPECT_EQ(DetailText(details, row.Field), row.Kept);
}

INSTANTIATE_TEST_SUITE_P(
    DrawingDetails, DetailTexts,
    ::testing::Values(
        TDetailTextCase{"text_as_it_is", TDetailField::Customer, " A. Customer ", true,
                        " A. Customer "},
        TDetailTextCase{"door_reference", TDetailField::DoorRef, "D3", true, "D3"},
        TDetailTextCase{"unit_mm", TDetailField::Unit, "mm", true, "mm"},
        TDetailTextCase{"unit_in", TDetailField::Unit, "in", true, "in"},
        TDetailTextCase{"unit_none_is_empty", TDetailField::Unit, "", true, ""},
        TDetailTextCase{"unit_in_capitals", TDetailField::Unit, "MM", false, ""},
        TDetailTextCase{"unit_unknown", TDetailField::Unit, "ft", false, ""},
        TDetailTextCase{"unit_with_blank", TDetailField::Unit, " mm", false, ""},
        TDetailTextCase{"paper_letter", TDetailField::Paper, "Letter", true, "Letter"},
        TDetailTextCase{"paper_a4", TDetailField::Paper, "A4", true, "A4"},
        TDetailTextCase{"paper_lower_case", TDetailField::Paper, "a4", false, "A3"},
        TDetailTextCase{"paper_unknown", TDetailField::Paper, "A5", false, "A3"},
        TDetailTextCase{"allowance", TDetailField::JointAllowance, "25", true, "25"},
        TDetailTextCase{"allowance_zero", TDetailField::PanelAllowance, "0", true, "0"},
        TDetailTextCase{"allowance_read_as_a_field", TDetailField::PanelAllowance, "$10", true,
                        "16"},
        TDetailTextCase{"allowance_largest", TDetailField::JointAllowance, "1000000", true,
                        "1000000"},
        TDetailTextCase{"allowance_beyond_the_bound", TDetailField::JointAllowance, "1000001",
                        false, "0"},
        TDetailTextCase{"allowance_largest_in_32_bits", TDetailField::PanelAllowance, "2147483647",
                        false, "0"},
        TDetailTextCase{"allowance_beyond_32_bits", TDetailField::JointAllowance, "2147483648",
                        false, "0"},
        TDetailTextCase{"allowance_negative", TDetailField::JointAllowance, "-1", false, "0"},
        TDetailTextCase{"allowance_empty", TDetailField::PanelAllowance, "", false, "0"},
        TDetailTextCase{"allowance_fraction", TDetailField::PanelAllowance, "1.5", false, "0"},
        TDetailTextCase{"step_sixteenths", TDetailField::Step, "1/16", true, "1/16"},
        TDetailTextCase{"step_whole_units", TDetailField::Step, "1", true, "1"},
        TDetailTextCase{"step_not_offered", TDetailField::Step, "1/3", false, "1"},
        TDetailTextCase{"step_finer_than_offered", TDetailField::Step, "1/64", false, "1"},
        TDetailTextCase{"step_as_steps_per_unit", TDetailField::Step, "16", false, "1"},
        TDetailTextCase{"step_unreduced", TDetailField::Step, "2/32", false, "1"}),
    doortest::TRowName{});

// A text field takes up to its bound in characters, however many bytes
// they take (here two each), and refuses one more, keeping what it held.
TEST(DrawingDetails, TextsAreBoundedInCharacters) {
  const auto text = [](std::size_t chars) {
    std::string utf8;
    for (std::size_t i = 0; i < chars; ++i) utf8 += "\u00e9";
    return utf8;
  };
  for (const TDetailField field : {TDetailField::DoorRef, TDetailField::Notes}) {
    TDrawingDetails details;
    const std::size_t bound = MaxDetailChars(field);
    EXPECT_TRUE(SetDetail(details, field, text(bound))) << DetailName(field);
    EXPECT_FALSE(SetDetail(details, field, text(bound + 1))) << DetailName(field);
    EXPECT_EQ(DetailText(details, field), text(bound)) << DetailName(field);
  }
  EXPECT_EQ(MaxDetailChars(TDetailField::Job), 4096U);
  EXPECT_EQ(MaxDetailChars(TDetailField::Notes), 16384U);
}

TEST(DrawingDetails, EveryFieldsTextReadsBackTheSame) {
  const TDrawingDetails details{.Job = "Hall",
                                .Customer = "Smith",
                                .DoorRef = "D3",
                                .DrawnBy = "AB",
                                .Date = "2026-12-24",
                                .Notes = "two\nlines",
                                .Unit = TUnit::In,
                                .StepsPerUnit = 8,
                                .Allowances = {.Joint = 25, .Panel = 8},
                                .Paper = TPaper::Letter};
  std::map<TDetailField, std::string> texts;
  for (const TDetailField field : kDetailFields) texts[field] = DetailText(details, field);
  const TDetailsRead read =
      ReadDetails([&](TDetailField field) -> std::optional<std::string> { return texts[field]; });
  EXPECT_EQ(read.Details, details);
  EXPECT_TRUE(read.Refused.empty());
}

// Details may hold a count of steps the lengths take as whole units; its
// text says so, and reads back.
TEST(DrawingDetails, AStepNotOfferedIsWrittenAsWholeUnits) {
  for (const std::int32_t steps : {0, 3, -16, 64}) {
    TDrawingDetails details;
    details.StepsPerUnit = steps;
    EXPECT_EQ(DetailText(details, TDetailField::Step), "1") << steps;
    EXPECT_TRUE(SetDetail(details, TDetailField::Step, DetailText(details, TDetailField::Step)));
  }
}

TEST(DrawingDetails, ReadKeepsStartWhereNothingOrARefusedTextIsGiven) {
  TDrawingDetails start;
  start.Paper = TPaper::Letter;
  start.Customer = "Kept";
  const std::map<TDetailField, std::string> texts = {{TDetailField::Job, "Hall"},
                                                     {TDetailField::Unit, "ft"},
                                                     {TDetailField::Paper, "A3"},
                                                     {TDetailField::PanelAllowance, "-2"}};
  const TDetailsRead read = ReadDetails(
      [&](TDetailField field) -> std::optional<std::string> {
        const auto it = texts.find(field);
        if (it == texts.end()) return std::nullopt;
        return it->second;
      },
      start);
  EXPECT_EQ(read.Details.Job, "Hall");
  EXPECT_EQ(read.Details.Customer, "Kept");
  EXPECT_EQ(read.Details.Unit, TUnit::None);
  EXPECT_EQ(read.Details.Paper, TPaper::A3);
  EXPECT_EQ(read.Details.Allowances.Panel, 0);
  EXPECT_EQ(read.Refused, (std::vector{TDetailField::Unit, TDetailField::PanelAllowance}));
}

TEST(DrawingDetails, NamesAreOneEachAndOnlyAllowancesAreNumbers) {
  std::map<std::string_view, int> names;
  for (const TDetailField field : kDetailFields) {
    ++names[DetailName(field)];
    EXPECT_EQ(DetailNumber({}, field).has_value(), IsNumberDetail(field)) << DetailName(field);
  }
  EXPECT_EQ(names.size(), kDetailFields.size());
}

}  // namespace
}  // namespace door
