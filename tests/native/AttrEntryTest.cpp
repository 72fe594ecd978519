/*
 * Checks that an attribute's list entry is joined from name, dash and value text, and that the
 * value comes back out of it. Each table row goes through EntryValueText for the text, then
 * EntryValue for the number or the expected error.
 */
#include "item/AttrEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ItemFixture.h"
#include "base/RunTimeError.h"

namespace {

TEST(AttrEntryTest, JoinsNameSeparatorAndValueText) {
  EXPECT_EQ(AttrEntry(0, "120"), "攻击力-120");
  // The second dash is the value's own sign; splitting at the first one gives "-5" back.
  EXPECT_EQ(AttrEntry(46, "-5"), "机--5");
  EXPECT_EQ(AttrEntry(3, ""), "回避率-");
}

struct Case {
  const char* name;
  std::string entry;
  std::string valueText;
  std::optional<std::int32_t> value;  // none: the failure below
  // Read only where value is empty, so rows that convert leave the default.
  RunTimeErrorKind failure = RunTimeErrorKind::TypeMismatch;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// Ties round to the even neighbour: 12.5 gives 12, 13.5 gives 14. An entry without a dash is value
// text as a whole.
const Case cases[] = {
    {"plain", "名-120", "120", 120},
    {"negative keeps its sign", "名--5", "-5", -5},
    {"blanks around", "名- 7 ", " 7 ", 7},
    {"half to even down", "名-12.5", "12.5", 12},
    {"half to even up", "名-13.5", "13.5", 14},
    {"empty value", "名-", "", std::nullopt},
    {"letters", "名-abc", "abc", std::nullopt},
    {"dash inside the value", "名-5-3", "5-3", std::nullopt},
    {"no separator", "77", "77", 77},
    {"no separator, a name", "攻击力", "攻击力", std::nullopt},
    {"above the 32-bit range", "名-2147483648", "2147483648", std::nullopt, RunTimeErrorKind::Overflow},
    {"below the 32-bit range", "名--2147483649", "-2147483649", std::nullopt, RunTimeErrorKind::Overflow},
    {"hexadecimal", "名-&H10", "&H10", 16},
};

class EntryValueTest : public testing::TestWithParam<Case> {};

TEST_P(EntryValueTest, TakesTheTextAfterTheFirstSeparator) {
  const Case& c = GetParam();
  EXPECT_EQ(EntryValueText(c.entry), c.valueText);
  if (c.value) {
    EXPECT_EQ(EntryValue(c.entry), *c.value);
    return;
  }
  try {
    EntryValue(c.entry);
    FAIL() << "no failure for \"" << c.entry << "\"";
  } catch (const RunTimeError& error) {
    // Both failures arrive as RunTimeError, so the description tells overflow from type mismatch.
    EXPECT_EQ(error.what(),
              std::string(c.failure == RunTimeErrorKind::Overflow ? OverflowText : TypeMismatchText));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryValueTest, testing::ValuesIn(cases), CaseName());

}  // namespace
