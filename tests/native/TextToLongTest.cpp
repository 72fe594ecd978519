/*
 * Checks the conversion of typed text to a 32-bit signed integer, one table row per test. A row
 * holds either the expected number or the kind of failure, and the test then compares the result
 * or the text of the thrown RunTimeError. The rows cover blanks, signs, fractions, hexadecimal and
 * the limits of the range.
 */
#include "base/TextToLong.h"

#include <gtest/gtest.h>

#include "CaseName.h"

#include <optional>
#include <string>

#include "base/RunTimeError.h"

namespace {

struct Case {
  const char* name;
  std::string text;
  std::optional<std::int32_t> value;  // none: the failure below
  // Read only when value is empty; rows that leave it out expect a type mismatch.
  RunTimeErrorKind failure = RunTimeErrorKind::TypeMismatch;
};

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding, so -2147483648.5 rounds to the smallest value and fits, while 2147483647.5 rounds to
// 2147483648 and overflows. A malformed text is a type mismatch even where its digits alone would
// overflow.
const Case cases[] = {
    {"plain", "120", 120},
    {"blanks around", "  12 \t", 12},
    {"plus sign", "+7", 7},
    {"minus sign", "-5", -5},
    {"half down to even", "2.5", 2},
    {"half up to even", "3.5", 4},
    {"negative half to even", "-2.5", -2},
    {"negative half to even away from zero", "-3.5", -4},
    {"negative above half", "-12.6", -13},
    {"negative below half", "-12.4", -12},
    {"negative fraction only", "-0.6", -1},
    {"below half", "12.49", 12},
    {"above half", "12.51", 13},
    {"half with trailing digit", "2.5000001", 3},
    {"half with zeros", "2.5000", 2},
    {"no whole part", ".6", 1},
    {"no fraction digits", "12.", 12},
    {"hex", "&H89", 137},
    {"hex lower-case marker", "&h0D", 13},
    {"hex largest", "&H7FFFFFFF", INT32_MAX},
    {"hex lower-case digits", "&hff", 255},
    {"hex largest in lower case", "&H7fffffff", INT32_MAX},
    // More than eight digits, in range because the first ones are zeros.
    {"hex of ten digits with leading zeros", "&H00000000FF", 255},
    {"hex largest after leading zeros", "&H000000007FFFFFFF", INT32_MAX},
    {"hex of zeros only", "&H0000000000", 0},
    {"largest", "2147483647", INT32_MAX},
    {"smallest", "-2147483648", INT32_MIN},
    {"smallest minus a half", "-2147483648.5", INT32_MIN},
    {"leading zeros", "007", 7},
    {"one past largest", "2147483648", std::nullopt, RunTimeErrorKind::Overflow},
    {"one past smallest", "-2147483649", std::nullopt, RunTimeErrorKind::Overflow},
    {"largest plus a half rounds out", "2147483647.5", std::nullopt, RunTimeErrorKind::Overflow},
    {"huge", "99999999999999999999999999", std::nullopt, RunTimeErrorKind::Overflow},
    {"hex past largest", "&H80000000", std::nullopt, RunTimeErrorKind::Overflow},
    // 16^16 + 1: a 64-bit sum would wrap to 1.
    {"hex of seventeen digits", "&H10000000000000001", std::nullopt, RunTimeErrorKind::Overflow},
    {"hex of twenty digits", "&HFFFFFFFFFFFFFFFFFFFF", std::nullopt, RunTimeErrorKind::Overflow},
    {"empty", "", std::nullopt},
    {"only blanks", "   ", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"exponent", "1e3", std::nullopt},
    {"trailing letters", "12abc", std::nullopt},
    {"inner blank", "1 2", std::nullopt},
    {"two signs", "--5", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"point alone", ".", std::nullopt},
    {"two points", "1.2.3", std::nullopt},
    {"hex without digits", "&H", std::nullopt},
    {"hex bad digit", "&HG1", std::nullopt},
    // Nine digits would overflow, but the text is no number at all.
    {"hex bad digit after nine digits", "&H123456789G", std::nullopt},
    {"hex of nine digits then a blank inside", "&H123456789 1", std::nullopt},
    {"dash inside", "5-3", std::nullopt},
};

class TextToLongTest : public testing::TestWithParam<Case> {};

TEST_P(TextToLongTest, ConvertsOrFails) {
  const Case& c = GetParam();
  if (c.value) {
    EXPECT_EQ(TextToLong(c.text), *c.value);
    return;
  }
  try {
    TextToLong(c.text);
    // Reached only if the call returned, so a bad text that converts quietly fails the test.
    FAIL() << "no failure for \"" << c.text << "\"";
  } catch (const RunTimeError& error) {
    // The two failures are told apart by their message texts, so an overflow reported as a type
    // mismatch does not pass.
    EXPECT_EQ(error.what(),
              std::string(c.failure == RunTimeErrorKind::Overflow ? OverflowText : TypeMismatchText));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextToLongTest, testing::ValuesIn(cases), CaseName());

}  // namespace
