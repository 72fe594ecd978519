/*
 * Checks how the settings text is read, from well-formed to damaged, and where the settings file
 * is placed. Each text goes through SettingsFromText, and the two written by SettingsText prove
 * that writer and reader agree.
 */
#include "app/form/Settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CaseName.h"

namespace {

struct TextCase {
  const char* name;
  std::string text;
  bool followGame;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

// Section and key match in any letter case, and the first of two equal keys counts. The last two
// texts pass their length because they contain NUL bytes, at which a plain literal would be cut
// off. In \0001 the octal escape ends after three digits, leaving a NUL and then the digit 1.
const TextCase texts[] = {
    {"written on", SettingsText({true}), true},
    {"written off", SettingsText({false}), false},
    {"missing or empty", "", false},
    {"as a player may edit it", "\xEF\xBB\xBF; mine\n[vexmora]\n  followgame = 1  \n", true},
    {"with no line end", "[Vexmora]\r\nFollowGame=1", true},
    {"another value", "[Vexmora]\r\nFollowGame=2\r\n", false},
    {"a value cut short", "[Vexmora]\r\nFollowGame=\r\n", false},
    {"a key cut short", "[Vexmora]\r\nFollowGa", false},
    {"a value run on", "[Vexmora]\r\nFollowGame=1x\r\n", false},
    {"the key outside the section", "FollowGame=1\r\n[Vexmora]\r\n", false},
    {"the key in another section", "[Vexmora]\r\n[Other]\r\nFollowGame=1\r\n", false},
    {"the key twice, the first off", "[Vexmora]\r\nFollowGame=0\r\nFollowGame=1\r\n", false},
    {"written in UTF-16", std::string("\xFF\xFE[\0V\0]\0\r\0\n\0F\0=\0001\0", 18), false},
    {"bytes that are no text", std::string("\x00\x01\xFF[Vexmora\x00]\nFollowGame=1", 26), false},
};

class SettingsTextTest : public testing::TestWithParam<TextCase> {};

// A file that does not clearly turn following on leaves it off.
TEST_P(SettingsTextTest, FollowsTheGameOnlyWhenTheFileSaysSo) {
  EXPECT_EQ(SettingsFromText(GetParam().text).followGame, GetParam().followGame);
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingsTextTest, testing::ValuesIn(texts), CaseName());

// The separator is added only where the directory lacks one, as a drive's root already ends in a
// backslash.
TEST(SettingsTest, TheFileLiesBesideTheProgram) {
  EXPECT_EQ(SettingsPath(R"(C:\Games\Vexmora)"), R"(C:\Games\Vexmora\Vexmora.ini)");
  EXPECT_EQ(SettingsPath(R"(C:\)"), R"(C:\Vexmora.ini)");
}

}  // namespace
