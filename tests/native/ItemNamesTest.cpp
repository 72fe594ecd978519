/*
 * Checks the rules for names under which items are stored as files. A table of names goes through
 * NameProblem, which answers with the text of the broken rule or with nothing for a good name. Two
 * further tests cover the name proposed by default, which must itself pass NameProblem, and the
 * step between an item's name and its .ini file name.
 */
#include "library/ItemNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "CaseName.h"
#include "item/ItemRecord.h"
#include "library/LibraryMessages.h"

namespace {

struct NameCase {
  const char* name;
  std::string text;
  // The message expected for the broken rule; nullopt means that the name is allowed.
  std::optional<std::string_view> problem;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

std::string Repeated(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// The length cases show that characters count, not bytes: 刀 takes three bytes in UTF-8, so 64 of
// them fill 192 bytes and still pass, while 65 are refused. A device name is refused in either
// case, and also with blanks, dots or an extension behind it: "LPT9 .x" is judged as LPT9. A
// longer word such as COM10 or CONSOLE is fine. A leading blank is allowed, a trailing one is not.
const NameCase names[] = {
    {"chinese", "屠龙刀 +7", std::nullopt},
    {"leading blank", " 屠龙刀", std::nullopt},
    {"inner dot", "刀.第二把", std::nullopt},
    {"64 characters", Repeated("刀", 64), std::nullopt},
    {"empty", "", EmptyNameText},
    {"65 characters", Repeated("刀", 65), LongNameText},
    {"backslash", "a\\b", ForbiddenCharacterText},
    {"slash", "a/b", ForbiddenCharacterText},
    {"colon", "10:30", ForbiddenCharacterText},
    {"star", "a*", ForbiddenCharacterText},
    {"question mark", "a?", ForbiddenCharacterText},
    {"quote", "\"a\"", ForbiddenCharacterText},
    {"angle brackets", "<a>", ForbiddenCharacterText},
    {"bar", "a|b", ForbiddenCharacterText},
    {"tab", "a\tb", ForbiddenCharacterText},
    {"CON", "CON", DeviceNameText},
    {"nul in lower case", "nul", DeviceNameText},
    {"COM1 with an extension", "Com1.txt", DeviceNameText},
    {"LPT9 and a blank before the dot", "LPT9 .x", DeviceNameText},
    {"COM0", "COM0", DeviceNameText},
    {"LPT0 with trailing dots", "lpt0...", DeviceNameText},
    {"COM with a superscript one and a copy's extension", "COM¹.~00", DeviceNameText},
    {"LPT with a superscript three in lower case", "lpt³", DeviceNameText},
    {"superscript two with blanks before an extension", "Com²  .ini", DeviceNameText},
    {"CONIN$", "CONIN$", DeviceNameText},
    {"CONOUT$ in lower case with an extension", "conout$.txt", DeviceNameText},
    {"AUX with a trailing blank", "AUX ", DeviceNameText},
    {"a word that starts like a device", "CONSOLE", std::nullopt},
    {"COM10 is no device", "COM10", std::nullopt},
    {"a superscript with a digit after it is no device", "COM¹0", std::nullopt},
    {"a superscript four is no device", "COM⁴", std::nullopt},
    {"full-width letters are no device", "ＣＯＮ", std::nullopt},
    {"CONIN without its dollar is no device", "CONIN", std::nullopt},
    {"trailing dot", "刀.", TrailingDotText},
    {"trailing blank", "刀 ", TrailingDotText},
};

class NameRuleTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameRuleTest, ANameIsRefusedWithTheRuleItBreaks) {
  EXPECT_EQ(NameProblem(GetParam().text), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Names, NameRuleTest, testing::ValuesIn(names), CaseName());

// A colour without a name appears as its number, as 9 and -1 do, and an absent colour drops out
// together with its blank. Kind 7 falls back to the general word 物品. The time is padded to two
// digits and joined with hyphens, since a colon would break the name rule.
TEST(ItemNamesTest, TheDefaultNameIsTheKindTheColourAndTheTimeAndAGoodName) {
  const LocalTime time{2026, 12, 5, 9, 3, 7};
  EXPECT_EQ(DefaultItemName(Weapon, 2, time), "武器 金色 2026-12-05 09-03-07");
  EXPECT_EQ(DefaultItemName(Accessory, 9, time), "饰品 9 2026-12-05 09-03-07");
  EXPECT_EQ(DefaultItemName(7, -1, time), "物品 -1 2026-12-05 09-03-07");
  EXPECT_EQ(DefaultItemName(Armour, std::nullopt, time), "防具 2026-12-05 09-03-07");
  EXPECT_EQ(NameProblem(DefaultItemName(Weapon, 2, time)), std::nullopt);
}

// The extension matches in either case and only the last one is cut, so "a.b.ini" gives "a.b". A
// bare ".ini" leaves no name and is no item, nor is a file whose .ini is followed by another
// extension.
TEST(ItemNamesTest, OnlyFilesEndingInIniAreItems) {
  EXPECT_EQ(ItemNameOf("屠龙刀.ini"), "屠龙刀");
  EXPECT_EQ(ItemNameOf("屠龙刀.INI"), "屠龙刀");
  EXPECT_EQ(ItemNameOf("a.b.ini"), "a.b");
  EXPECT_EQ(ItemNameOf(".ini"), std::nullopt);
  EXPECT_EQ(ItemNameOf("屠龙刀.ini.tmp"), std::nullopt);
  EXPECT_EQ(ItemNameOf("说明.txt"), std::nullopt);
  EXPECT_EQ(ItemFileName("屠龙刀"), "屠龙刀.ini");
}

}  // namespace
