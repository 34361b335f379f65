/*
 * Checks how a door construction's fields are set from text and given back as text. The
 * parameterized rows set one field each through SetConstruction and compare both the refusal and
 * the text the field then gives. The later tests pass a filled construction through text and back
 * with ReadConstruction, and hold a default construction against the kind of each field. The last
 * test covers GlassAllowanceOfText, which answers unusable text with no value instead of a
 * message. Each test builds its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ConstructionTexts.h"
#include "RowName.h"

namespace door {
namespace {

// A field set from a text: what it holds after, or the text refused with
// its reason and the field as it was.
struct TConstructionTextCase {
  const char* Name;
  TConstructionField Field;
  const char* Text;
  const char* Refusal;  // empty: taken
  // Not always the same as Text: "$A" is taken and reads back as "10", and an empty horn reads
  // back as "0".
  const char* Kept;     // ConstructionText of the field after
};

class ConstructionTexts : public ::testing::TestWithParam<TConstructionTextCase> {};

TEST_P(ConstructionTexts, SetFromTextOrRefusedSayingWhy) {
  const TConstructionTextCase& row = GetParam();
  TConstruction construction;
  construction.Widths.TopRail = 90;  // set, so a refused or emptied width shows
  // Non-zero for the same reason: a refused "1000001" must leave 20, while an empty text must
  // bring the horn to 0.
  construction.Horn = 20;
  const std::optional<std::string> refusal = SetConstruction(construction, row.Field, row.Text);
  // A taken text gives no refusal, which value_or turns into the empty string of the row. The
  // message is compared whole, so any change to its wording or quotation marks must be made in the
  // rows too.
  EXPECT_EQ(refusal.value_or(""), row.Refusal);
  EXPECT_EQ(ConstructionText(construction, row.Field), row.Kept);
}

// Googletest needs the generated row names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Construction, ConstructionTexts,
    ::testing::Values(
        TConstructionTextCase{"width", TConstructionField::TopRailWidth, "120", "", "120"},
        TConstructionTextCase{"width_read_as_a_field", TConstructionField::TopRailWidth, "$A", "",
                              "10"},
        TConstructionTextCase{"width_empty_is_as_the_mullion", TConstructionField::TopRailWidth, "",
                              "", ""},
        TConstructionTextCase{"width_largest", TConstructionField::MuntinWidth, "2147483647", "",
                              "2147483647"},
        TConstructionTextCase{"width_zero", TConstructionField::TopRailWidth, "0",
                              "Top rail width: \u201C0\u201D is not a whole number from 1 to "
                              "2147483647; leave it empty for the mullion\u2019s width.",
                              "90"},
        TConstructionTextCase{"width_beyond_32_bits", TConstructionField::TopRailWidth,
                              "2147483648",
                              "Top rail width: \u201C2147483648\u201D is not a whole number from 1 "
                              "to 2147483647; leave it empty for the mullion\u2019s width.",
                              "90"},
        TConstructionTextCase{"width_blank", TConstructionField::TopRailWidth, " ",
                              "Top rail width: \u201C \u201D is not a whole number from 1 to "
                              "2147483647; leave it empty for the mullion\u2019s width.",
                              "90"},
        TConstructionTextCase{"horn_largest", TConstructionField::Horn, "1000000", "", "1000000"},
        TConstructionTextCase{"horn_empty_is_none", TConstructionField::Horn, "", "", "0"},
        TConstructionTextCase{"horn_beyond_the_bound", TConstructionField::Horn, "1000001",
                              "Horn: \u201C1000001\u201D is not a whole number from 0 to 1000000.",
                              "20"},
        TConstructionTextCase{"thickness_fraction", TConstructionField::FrameThickness, "2.5",
                              "Frame thickness: \u201C2.5\u201D is not a whole number from 0 to "
                              "1000000.",
                              "0"},
        TConstructionTextCase{"thickness_negative", TConstructionField::PanelThickness, "-1",
                              "Panel thickness: \u201C-1\u201D is not a whole number from 0 to "
                              "1000000.",
                              "0"},
        TConstructionTextCase{"build", TConstructionField::Build, "mid-rail-through", "",
                              "mid-rail-through"},
        TConstructionTextCase{"remainder", TConstructionField::Remainder, "openings", "",
                              "openings"},
        TConstructionTextCase{"infill", TConstructionField::Lower, "glass", "", "glass"},
        TConstructionTextCase{"choice_unknown", TConstructionField::Upper, "Glass",
                              "Upper openings: \u201CGlass\u201D is not one of its choices.",
                              "opening"},
        TConstructionTextCase{"material_as_it_is", TConstructionField::FrameMaterial, " Oak, FSC",
                              "", " Oak, FSC"}),
    doortest::TRowName{});

TEST(Construction, EveryFieldsTextReadsBackTheSame) {
  // The six widths all differ, even the stiles at 95 and 96, so two fields swapped on the way
  // through text would fail the comparison.
  const TConstruction construction{.Widths = {.LeftStile = 95,
                                              .RightStile = 96,
                                              .TopRail = 100,
                                              .BottomRail = 180,
                                              .MidRail = 150,
                                              .Muntin = 60},
                                   .Build = TBuild::MidRailThrough,
                                   .Remainder = TRemainder::Stiles,
                                   .Horn = 25,
                                   .Upper = TInfill::Glass,
                                   .Lower = TInfill::Panel,
                                   .Frame = {"Oak", 44},
                                   .Panels = {"Oak veneered MDF", 12}};
  std::map<TConstructionField, std::string> texts;
  for (const TConstructionField field : kConstructionFields) {
    texts[field] = ConstructionText(construction, field);
  }
  // No start is passed here, so the values must come from the texts alone.
  EXPECT_EQ(ReadConstruction([&](TConstructionField field) -> std::optional<std::string> {
              return texts[field];
            }),
            construction);
  // A field not given, or refused, keeps the start's.
  EXPECT_EQ(ReadConstruction(
                [](TConstructionField field) -> std::optional<std::string> {
                  // "lots" is no whole number, so the horn stays at 25; the other fields get no
                  // text at all. One call thus covers both ways of keeping the start.
                  if (field == TConstructionField::Horn) return "lots";
                  return std::nullopt;
                },
                construction),
            construction);
}

TEST(Construction, DefaultsAreTheFirstChoicesAndEmptyWidths) {
  // Holds views, not copies, so the characters of each name must outlive the loop. A set drops
  // duplicates, so the size check at the end fails if two fields share a name.
  std::set<std::string_view> names;
  for (const TConstructionField field : kConstructionFields) {
    names.insert(ConstructionName(field));
    const std::string text = ConstructionText({}, field);
    switch (KindOf(field)) {
      case TConstructionKind::Choice:
        // Ties the default to the order of the choices: moving another choice to the front fails
        // here unless the default changes with it.
        EXPECT_EQ(text, ConstructionChoices(field).front().Text) << ConstructionName(field);
        break;
      // An unset width reads as empty, not "0", since zero is refused as a width.
      case TConstructionKind::Width:
      case TConstructionKind::Text:
        EXPECT_EQ(text, "") << ConstructionName(field);
        break;
      case TConstructionKind::Number:
        EXPECT_EQ(text, "0") << ConstructionName(field);
        break;
    }
  }
  EXPECT_EQ(names.size(), kConstructionFields.size());
}

// Both bounds, 1000000 and -1000000, are themselves accepted. Empty text gives no value here,
// unlike the horn, where it is taken as 0.
TEST(Construction, GlassAllowanceMayBeAClearance) {
  EXPECT_EQ(GlassAllowanceOfText("-3"), -3);
  EXPECT_EQ(GlassAllowanceOfText("1000000"), 1000000);
  EXPECT_EQ(GlassAllowanceOfText("-1000000"), -1000000);
  EXPECT_EQ(GlassAllowanceOfText("1000001"), std::nullopt);
  EXPECT_EQ(GlassAllowanceOfText(""), std::nullopt);
}

}  // namespace
}  // namespace door
