/*
 * Tests lengths held as whole counts of a step, such as 1284 sixteenths for 80 1/4. One table
 * reads typed texts into counts or into a reason for refusal, and another writes counts as a
 * reduced fraction and as a decimal. A round trip then joins the two directions in each step of
 * kAllSteps, and the step names are checked to convert back. The last test carries counts through
 * MakeShopDrawing, showing that integer steps add up with no rounding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Length.h"
#include "RowName.h"
#include "ShopDrawing.h"

namespace door {
namespace {

// The ends of the 32-bit range bound what ReadLength may return; the 64-bit ends below are used
// for writing, where LengthText takes wider counts.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// The single reason given for a text in none of the accepted forms. Texts that have the right form
// but cannot be held, being too large, too fine or over 0, get reasons of their own.
const char* const kNotALength = "not a length: write it as 80, 80 1/4, 80-1/4, 3/8 or 80.25";

// A typed text read in a step: the count of steps, or the reason given.
struct TReadCase {
  const char* Name;
  const char* Text;
  std::int32_t StepsPerUnit;
  // Holds a value exactly when Refusal is empty; Taken and Refused build the rows so that the two
  // cannot disagree.
  std::optional<std::int32_t> Steps;
  std::string Refusal;
};

// The empty reason makes the test also check that an accepted text comes back with no refusal.
TReadCase Taken(const char* name, const char* text, std::int32_t per, std::int32_t steps) {
  return {name, text, per, steps, ""};
}

TReadCase Refused(const char* name, const char* text, std::int32_t per, std::string why) {
  return {name, text, per, std::nullopt, std::move(why)};
}

class ReadLengthOf : public ::testing::TestWithParam<TReadCase> {};

// Both parts of the result are compared in each row, so a refusal that still carried a count would
// fail, and so would a count with a reason attached.
TEST_P(ReadLengthOf, TakesTheShopsFormsAndSaysWhyItRefuses) {
  const TReadCase& row = GetParam();
  const TLengthRead read = ReadLength(row.Text, {row.StepsPerUnit});
  EXPECT_EQ(read.Steps, row.Steps);
  EXPECT_EQ(read.Refusal, row.Refusal);
}

// A minus applies to the whole and the fraction together: "-1 1/16" is -(16 + 1) = -17. A fraction
// alone may exceed one, so 17/16 is 17 steps, but after a whole it must stay under 1. Refusals for
// size name the bound in the row's own step: 2147483647 / 16 is 134217727 15/16, and in
// thirty-seconds 67108863 31/32. "2147483648/16" is one step past that bound and is refused as too
// large, not as malformed. A step of 3 is not among the known ones and is treated as whole units.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadLengthOf,
    ::testing::Values(
        Taken("whole", "80", 16, 1280), Taken("mixed_with_a_blank", "80 1/4", 16, 1284),
        Taken("mixed_with_a_hyphen", "80-1/4", 16, 1284), Taken("half", "4-1/2", 16, 72),
        Taken("decimal", "80.25", 16, 1284), Taken("decimal_from_the_point", ".5", 16, 8),
        Taken("decimal_with_many_trailing_zeros", "80.250000000000000000000000", 16, 1284),
        Taken("decimal_of_zeros", "80.000", 16, 1280), Taken("fraction_alone", "3/8", 16, 6),
        Taken("fraction_not_reduced", "2/32", 16, 1),
        Taken("fraction_alone_over_one", "17/16", 16, 17),
        Taken("zero_fraction_after_a_whole", "80 0/4", 16, 1280),
        Taken("negative_mixed", "-1 1/16", 16, -17), Taken("negative_joined", "-80-1/4", 16, -1284),
        Taken("negative_decimal", "-.375", 16, -6), Taken("zero", "0", 16, 0),
        Taken("minus_zero", "-0", 16, 0), Taken("blanks_at_both_ends", "  80 1/4  ", 16, 1284),
        Taken("several_blanks_between", "80   1/4", 16, 1284),
        Taken("leading_zeros", "0080 01/04", 16, 1284),
        Taken("largest_in_sixteenths", "134217727 15/16", 16, kMax32),
        Taken("smallest_in_sixteenths", "-134217728", 16, kMin32),
        Taken("thirty_second", "1/32", 32, 1), Taken("thirty_second_as_decimal", "0.03125", 32, 1),
        Taken("halves", "4 1/2", 2, 9), Taken("whole_units", "80", 1, 80),
        Taken("whole_units_as_decimal", "80.0", 1, 80),
        Taken("whole_units_as_fraction", "4/2", 1, 2),
        Taken("whole_units_largest", "2147483647", 1, kMax32),
        Taken("whole_units_smallest", "-2147483648", 1, kMin32),
        Refused("sixty_fourth_in_sixteenths", "1/64", 16, "finer than 1/16"),
        Refused("decimal_off_the_step", "80.3", 16, "finer than 1/16"),
        Refused("third", "1 1/3", 16, "finer than 1/16"),
        Refused("long_decimal", "0.0000000001", 16, "finer than 1/16"),
        Refused("quarter_in_halves", "4 1/4", 2, "finer than 1/2"),
        Refused("half_in_whole_units", "1/2", 1, "not a whole number"),
        Refused("decimal_in_whole_units", "80.5", 1, "not a whole number"),
        Refused("step_outside_the_list_is_whole_units", "1/3", 3, "not a whole number"),
        Refused("zero_denominator", "1/0", 16, "a fraction over 0"),
        Refused("zero_denominator_after_a_whole", "80 0/0", 16, "a fraction over 0"),
        Refused("fraction_after_a_whole_over_one", "80 5/4", 16,
                "a fraction after a whole number that is not under 1"),
        Refused("fraction_after_a_whole_of_one", "80-4/4", 16,
                "a fraction after a whole number that is not under 1"),
        Refused("one_step_beyond_the_largest", "134217728", 16, "larger than 134217727 15/16"),
        Refused("one_step_below_the_smallest", "-134217728 1/16", 16, "smaller than -134217728"),
        Refused("beyond_32_bits_in_whole_units", "2147483648", 1, "larger than 2147483647"),
        Refused("more_digits_than_64_bits", "99999999999999999999999", 32,
                "larger than 67108863 31/32"),
        Refused("fraction_beyond_32_bits", "1/99999999999999999999", 16,
                "a fraction of numbers too large"),
        Refused("fraction_alone_beyond_the_largest", "2147483648/16", 16,
                "larger than 134217727 15/16"),
        Taken("largest_as_a_decimal", "134217727.9375", 16, kMax32),
        Refused("empty", "", 16, kNotALength), Refused("blanks", "   ", 16, kNotALength),
        Refused("words", "eighty", 16, kNotALength),
        Refused("inch_mark", "80 1/4\"", 16, kNotALength),
        Refused("plus_sign", "+80", 16, kNotALength),
        Refused("two_minus_signs", "--80", 16, kNotALength),
        Refused("blank_after_the_minus", "- 80", 16, kNotALength),
        Refused("minus_inside", "80 -1/4", 16, kNotALength),
        Refused("blanks_around_the_hyphen", "80 - 1/4", 16, kNotALength),
        Refused("blanks_around_the_slash", "80 1 / 4", 16, kNotALength),
        Refused("tab_between", "80\t1/4", 16, kNotALength),
        Refused("point_with_no_digits_after", "80.", 16, kNotALength),
        Refused("decimal_then_fraction", "80.5 1/4", 16, kNotALength),
        Refused("two_fractions", "80 1/4 1/4", 16, kNotALength),
        Refused("two_slashes", "1/2/4", 16, kNotALength),
        Refused("no_numerator", "/4", 16, kNotALength),
        Refused("hexadecimal", "$10", 16, kNotALength),
        Refused("decimal_comma", "80,25", 16, kNotALength),
        Refused("exponent", "1e2", 16, kNotALength)),
    doortest::TRowName{});

// A count of steps written for a sheet and for a cut optimiser.
struct TTextCase {
  const char* Name;
  // Wider than the 32 bits a typed length is read into, so that sums of lengths can be written
  // too.
  std::int64_t Steps;
  std::int32_t StepsPerUnit;
  const char* Text;
  const char* Csv;
};

class LengthTextOf : public ::testing::TestWithParam<TTextCase> {};

// Both writers get the same count, so a row also shows that the two texts stand for the same
// length: 1284 is 80 * 16 + 4, written as "80 1/4" and "80.25".
TEST_P(LengthTextOf, ReducedFractionForTheSheetDecimalForTheCsv) {
  const TTextCase& row = GetParam();
  EXPECT_EQ(LengthText(row.Steps, {row.StepsPerUnit}), row.Text);
  EXPECT_EQ(LengthCsvText(row.Steps, {row.StepsPerUnit}), row.Csv);
}

// Fractions are brought to lowest terms, 6/16 becoming 3/8, and a zero whole or a zero fraction is
// left out. The smallest 64-bit count has no positive counterpart in 64 bits, so its rows fail for
// a writer that simply negates the number to print its sign. In sixteenths it is a whole length,
// -576460752303423488.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LengthTextOf,
    ::testing::Values(TTextCase{"quarter_after_a_whole", 1284, 16, "80 1/4", "80.25"},
                      TTextCase{"half_after_a_whole", 72, 16, "4 1/2", "4.5"},
                      TTextCase{"fraction_alone", 6, 16, "3/8", "0.375"},
                      TTextCase{"negative_mixed", -17, 16, "-1 1/16", "-1.0625"},
                      TTextCase{"negative_fraction_alone", -6, 16, "-3/8", "-0.375"},
                      TTextCase{"zero", 0, 16, "0", "0"},
                      TTextCase{"whole_in_sixteenths", 1280, 16, "80", "80"},
                      TTextCase{"thirty_second", 1, 32, "1/32", "0.03125"},
                      TTextCase{"thirty_one_thirty_seconds", 31, 32, "31/32", "0.96875"},
                      TTextCase{"halves", 3, 2, "1 1/2", "1.5"},
                      TTextCase{"largest_64_bits", kMax64, 16, "576460752303423487 15/16",
                                "576460752303423487.9375"},
                      TTextCase{"smallest_64_bits", kMin64, 16, "-576460752303423488",
                                "-576460752303423488"},
                      TTextCase{"whole_units_as_to_string", -5, 1, "-5", "-5"},
                      TTextCase{"whole_units_smallest_64_bits", kMin64, 1, "-9223372036854775808",
                                "-9223372036854775808"},
                      TTextCase{"step_outside_the_list_is_whole_units", 7, 3, "7", "7"}),
    doortest::TRowName{});

// Whatever is written is read back as the same count, in every step, for
// small lengths of every fraction and at the ends of the 32-bit range.
TEST(Length, BothTextsReadBackAsTheSameSteps) {
  // ReadLength must be given the same step the text was written in, since the text itself does not
  // tell it: "1/2" is 8 steps in sixteenths and 1 in halves.
  for (const std::int32_t per : kAllSteps) {
    std::vector<std::int32_t> counts{kMin32, kMin32 + 1, kMax32 - 1, kMax32};
    // Runs one step past three units on both sides of zero, for sixteenths from -49 to 49, so each
    // fraction occurs alone and after a whole, with either sign.
    for (std::int32_t steps = -3 * per - 1; steps <= 3 * per + 1; ++steps) counts.push_back(steps);
    for (const std::int32_t steps : counts) {
      const std::string text = LengthText(steps, {per});
      const std::string csv = LengthCsvText(steps, {per});
      // Steps is an optional, so a refused text fails this comparison instead of being read as
      // some number; the text is printed to show which form went wrong.
      EXPECT_EQ(ReadLength(text, {per}).Steps, steps) << text << " in steps of " << per;
      EXPECT_EQ(ReadLength(csv, {per}).Steps, steps) << csv << " in steps of " << per;
    }
  }
}

TEST(Length, StepTextsNameEachStepAndNothingElse) {
  std::vector<std::string> texts;
  for (const std::int32_t per : kAllSteps) {
    texts.push_back(StepText(per));
    // Reading a step's name must lead back to the same step.
    EXPECT_EQ(StepOfText(StepText(per)), per);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "1/2", "1/4", "1/8", "1/16", "1/32"}));
  // The match is exact: "1/16 " with a blank after it and the unreduced "2/32" are not names,
  // although ReadLength would take both as lengths.
  for (const char* other : {"", "1/3", "1/64", "16", "1/16 ", "2/32"}) {
    EXPECT_EQ(StepOfText(other), std::nullopt) << other;
  }
}

// Counted in sixteenths, the chain below a 32 1/8 door of four sections
// with 2 1/4 members adds up to the door exactly, the division's remainder
// going to the right stile as in whole units.
TEST(Length, ChainOfAnInchDoorAddsUpExactly) {
  constexpr TLengthFormat kSixteenths{16};
  // The texts are all whole multiples of 1/16, so ReadLength gives each a count: 1280, 514, 576
  // and 36 steps. A text finer than a sixteenth here would leave an empty optional to be
  // dereferenced.
  const TDoorSpec spec{.DoorH = *ReadLength("80", kSixteenths).Steps,
                       .DoorW = *ReadLength("32 1/8", kSixteenths).Steps,
                       .Frames = 4,
                       .MullionHOB = *ReadLength("36", kSixteenths).Steps,
                       .MullionW = *ReadLength("2-1/4", kSixteenths).Steps};
  std::vector<std::string> chain;
  std::int64_t sum = 0;
  for (const TDimension& dimension : MakeShopDrawing(spec).Dimensions) {
    // Keeps just the bottom side's group 0, the chain that is to add up to the door's width; any
    // other dimension would be counted on top of it.
    if (dimension.Side != TSide::Bottom || dimension.Group != 0) continue;
    chain.push_back(LengthText(dimension.Value, kSixteenths));
    sum += dimension.Value;
  }
  // Five members take 5 * 36 = 180 of the 514 steps, leaving 334 for four sections: 83 each, or 5
  // 3/16, and 2 over. Those 2 widen the last member to 38 steps, 2 3/8.
  EXPECT_EQ(chain, (std::vector<std::string>{"2 1/4", "5 3/16", "2 1/4", "5 3/16", "2 1/4",
                                             "5 3/16", "2 1/4", "5 3/16", "2 3/8"}));
  // 4 * 36 + 4 * 83 + 38 = 514 steps, the width given above; losing the division's remainder would
  // leave the sum 2 steps short.
  EXPECT_EQ(LengthText(sum, kSixteenths), "32 1/8");
}

}  // namespace
}  // namespace door
