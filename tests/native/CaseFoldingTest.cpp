#include "base/CaseFolding.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "CaseName.h"
#include "base/UppercaseTable.h"

namespace {

struct Pair {
  const char* name;
  std::string a, b;
  bool same;  // one name on NTFS
};

// Each unit through Unicode's simple uppercase mapping, as NTFS compares names: no letter becomes two,
// none outside the basic plane folds, and a capital without a small letter of its own stays apart.
const Pair pairs[] = {
    {"ASCII", "Bow.ini", "bOW.INI", true},
    {"full-width letters", "ａｂ", "ＡＢ", true},
    {"full-width and ASCII", "ａ", "a", false},
    {"Latin-1 umlaut", "ä", "Ä", true},
    {"y with diaeresis, whose capital lies in Latin Extended-A", "ÿ", "Ÿ", true},
    {"alternating pairs of Latin Extended-A", "ąćę", "ĄĆĘ", true},
    {"Greek, final sigma too", "ωσς", "ΩΣΣ", true},
    {"Cyrillic", "жёлтый", "ЖЁЛТЫЙ", true},
    {"title-case digraph", "ǅ", "Ǆ", true},
    {"Chinese beside letters", "物品ａ甲", "物品Ａ甲", true},
    {"sharp s is not two letters", "ß", "SS", false},
    {"sharp s has no simple capital", "ß", "\u1E9E", false},
    {"dotted capital I has no small letter of its own", "i", "\u0130", false},
    {"the Angstrom sign is not the letter", "å", "\u212B", false},
    {"outside the basic plane nothing folds", "\U00010428", "\U00010400", false},
    {"Chinese apart", "甲", "乙", false},
    {"a letter more", "a", "aa", false},
    {"empty", "", "", true},
};

class CaseFoldingTest : public testing::TestWithParam<Pair> {};

TEST_P(CaseFoldingTest, NamesAreOneAsNtfsComparesThem) {
  const Pair& c = GetParam();
  EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same);
  EXPECT_EQ(SameIgnoringCase(c.b, c.a), c.same);
  EXPECT_EQ(Folded(c.a) == Folded(c.b), c.same);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CaseFoldingTest, testing::ValuesIn(pairs), CaseName());

TEST(CaseFolding, FoldsToCapitalsAndLeavesTheRest) {
  EXPECT_EQ(Folded("Attr5=x"), "ATTR5=X");
  EXPECT_EQ(Folded("ｂｏｗ 长弓.ini"), "ＢＯＷ 长弓.INI");
}

// The lookup searches the runs by their first unit: they must come in order and never overlap.
TEST(CaseFolding, TheTablesRunsAreInOrderAndApart) {
  for (auto run = std::begin(UppercaseRuns); run != std::end(UppercaseRuns); ++run) {
    EXPECT_LE(run->first, run->last);
    EXPECT_GE(run->stride, 1);
    if (run != std::begin(UppercaseRuns)) {
      EXPECT_LT(std::prev(run)->last, run->first) << int(run->first);
    }
  }
}

}  // namespace
