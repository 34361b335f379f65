#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FieldConversion.h"
#include "RowName.h"

namespace door {
namespace {

struct TConversionCase {
  const char* Name;
  std::string Text;
  std::optional<std::int32_t> Expected;
};

class FieldConversion : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(FieldConversion, ReadsTextAsTheRuleSays) {
  const auto& row = GetParam();
  EXPECT_EQ(TryFieldTextToInt(row.Text), row.Expected);
  EXPECT_EQ(FieldTextToInt(row.Text), row.Expected.value_or(0));
}

using std::nullopt;
using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Rule, FieldConversion,
    ::testing::Values(
        TConversionCase{"plain", "2100", 2100}, TConversionCase{"leading_blank", " 2100", 2100},
        TConversionCase{"many_leading_blanks", "     35", 35},
        TConversionCase{"leading_tab_fails", "\t35", nullopt},
        TConversionCase{"trailing_blank_fails", "2100 ", nullopt},
        TConversionCase{"unit_suffix_fails", "2100mm", nullopt},
        TConversionCase{"decimal_point_fails", "21.5", nullopt},
        TConversionCase{"empty_fails", "", nullopt},
        TConversionCase{"all_blanks_fail", "   ", nullopt}, TConversionCase{"plus_sign", "+35", 35},
        TConversionCase{"minus_sign", "-35", -35}, TConversionCase{"blanks_then_sign", "  -7", -7},
        TConversionCase{"sign_alone_fails", "-", nullopt},
        TConversionCase{"plus_alone_fails", "+", nullopt},
        TConversionCase{"two_signs_fail", "+-5", nullopt},
        TConversionCase{"blank_after_sign_fails", "- 5", nullopt},
        TConversionCase{"leading_zeros", "000123", 123}, TConversionCase{"zero", "0", 0},
        TConversionCase{"int_max", "2147483647", 2147483647},
        TConversionCase{"past_int_max_fails", "2147483648", nullopt},
        TConversionCase{"int_min", "-2147483648", -2147483647 - 1},
        TConversionCase{"past_int_min_fails", "-2147483649", nullopt},
        TConversionCase{"far_past_range_fails", "99999999999999999999999", nullopt},
        TConversionCase{"dollar_hex", "$834", 2100}, TConversionCase{"x_hex", "x834", 2100},
        TConversionCase{"capital_x_hex", "X834", 2100},
        TConversionCase{"zero_x_hex", "0x834", 2100},
        TConversionCase{"zero_capital_x_hex", "0X834", 2100},
        TConversionCase{"hex_digits_either_case", "$aBcD", 0xABCD},
        TConversionCase{"signed_hex", "-$10", -16},
        TConversionCase{"blanks_sign_hex", " +0x1F", 31},
        TConversionCase{"dollar_alone_fails", "$", nullopt},
        TConversionCase{"zero_x_alone_fails", "0x", nullopt},
        TConversionCase{"hex_bad_digit_fails", "$12G", nullopt},
        TConversionCase{"hex_trailing_blank_fails", "$12 ", nullopt},
        TConversionCase{"double_prefix_fails", "0x$1", nullopt},
        TConversionCase{"hex_high_bit_is_negative", "$80000000", -2147483647 - 1},
        TConversionCase{"hex_all_ones_is_minus_one", "$FFFFFFFF", -1},
        TConversionCase{"hex_negated_pattern", "-$FFFFFFFF", 1},
        TConversionCase{"hex_negated_int_min_wraps", "-$80000000", -2147483647 - 1},
        TConversionCase{"hex_nine_digits_fail", "$100000000", nullopt},
        TConversionCase{"hex_leading_zeros_do_not_count", "$0000000001", 1},
        TConversionCase{"nul_inside_fails",
                        "21\0"s
                        "00",
                        nullopt},
        TConversionCase{"control_character_fails", "21\x07", nullopt},
        TConversionCase{"fullwidth_digits_fail", "\xEF\xBC\x92\xEF\xBC\x91", nullopt},
        TConversionCase{"arabic_indic_digits_fail", "\xD9\xA2\xD9\xA1", nullopt},
        TConversionCase{"no_break_space_is_not_a_blank",
                        "\xC2\xA0"
                        "21",
                        nullopt},
        TConversionCase{"very_long_digits_fail", std::string(100000, '1'), nullopt},
        TConversionCase{"very_long_zeros_read_as_zero", std::string(100000, '0'), 0}),
    doortest::TRowName{});

}  // namespace
}  // namespace door
