/*
 * Checks the conversions between UTF-8 and UTF-16 with tables of texts. Valid rows must convert
 * exactly in both directions, while broken input must give U+FFFD in place of each bad sequence
 * without losing its neighbours.
 */
#include "base/TextCoding.h"

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"

namespace {

struct Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

// Both ways: each row's UTF-8 becomes its UTF-16 and back.
const Case valid[] = {
    {"empty", "", u""},
    {"ASCII", "Attr5=-7", u"Attr5=-7"},
    {"Chinese", "屠龙刀", u"屠龙刀"},
    {"two bytes", "Ä", u"Ä"},
    {"full-width letter", "Ａ", u"Ａ"},
    {"outside the plane", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

class ValidTextTest : public testing::TestWithParam<Case> {};

TEST_P(ValidTextTest, ConvertsBothWays) {
  EXPECT_EQ(Utf16(GetParam().utf8), GetParam().utf16);
  EXPECT_EQ(Utf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValidTextTest, testing::ValuesIn(valid), CaseName());

// What is not text in its encoding becomes U+FFFD, one for each broken sequence, and the rest stays.
const Case broken[] = {
    {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
    {"cut-off sequence", "a\xE5\xB1z", u"a\uFFFDz"},
    {"overlong slash", "\xC0\xAF", u"\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
    {"past the highest code point", "\xF4\x90\x80\x80", u"\uFFFD"},
    {"invalid lead byte", "\xFF", u"\uFFFD"},
};

// Tested in one direction only: the replacement character no longer tells which bytes it stood
// for, so the way back cannot restore them.
class BrokenUtf8Test : public testing::TestWithParam<Case> {};

TEST_P(BrokenUtf8Test, BecomesTheReplacementCharacter) { EXPECT_EQ(Utf16(GetParam().utf8), GetParam().utf16); }

INSTANTIATE_TEST_SUITE_P(Texts, BrokenUtf8Test, testing::ValuesIn(broken), CaseName());

TEST(TextCodingTest, ALoneSurrogateBecomesTheReplacementCharacter) {
  EXPECT_EQ(Utf8(std::u16string{u'a', char16_t(0xD800), u'z'}), "a\xEF\xBF\xBDz");
  EXPECT_EQ(Utf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
  // A high surrogate at the end of the text has no partner to pair with.
  EXPECT_EQ(Utf8(std::u16string{char16_t(0xD83D)}), "\xEF\xBF\xBD");
}

}  // namespace
