#include "templates/ZuvOzuIni.h"

#include <gtest/gtest.h>

#include "CaseName.h"

#include <string>
#include <vector>

#include "fakes/FakeProfile.h"

namespace {

constexpr const char* Path = "C:\\Games\\ZuvOzu.ini";

// One file holding the section "Mod" with key "k" set to the value the profile function hands back.
struct ValueCase {
  const char* name;
  std::string stored;
  std::string read;
};

const ValueCase valueCases[] = {
    {"plain", "120", "120"},
    {"leading blanks go", "   7", "7"},
    {"trailing blanks stay", "7   ", "7   "},
    {"both", "  a b  ", "a b  "},
    {"empty", "", ""},
    {"only blanks", "    ", ""},
    {"longest kept whole", std::string(1023, 'x'), std::string(1023, 'x')},
    {"longer cut to 1023", std::string(1500, 'y'), std::string(1023, 'y')},
    {"cut value ending in blanks", std::string(1000, 'z') + std::string(40, ' '),
     std::string(1000, 'z') + std::string(23, ' ')},
};

class GetIniKeyTest : public testing::TestWithParam<ValueCase> {};

TEST_P(GetIniKeyTest, TrimsTheBufferThenDropsTheNul) {
  FakeProfile profile;
  profile.files[Path] = {{"Mod", {{"k", GetParam().stored}}}};
  ZuvOzuIni ini(profile);
  ini.INIFileName(Path);
  const std::string value = ini.GetIniKey("Mod", "k");
  EXPECT_EQ(value, GetParam().read);
  EXPECT_EQ(value.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Values, GetIniKeyTest, testing::ValuesIn(valueCases), CaseName());

TEST(ZuvOzuIniTest, EveryMemberWorksOnTheFileNamedByINIFileName) {
  FakeProfile profile;
  ZuvOzuIni ini(profile);
  ini.INIFileName(Path);

  EXPECT_EQ(ini.GetIniKey("Mod", "a"), "");
  EXPECT_EQ(ini.IniKeyNames("Mod"), std::vector<std::string>{});
  EXPECT_FALSE(ini.IniUnreadable());
  EXPECT_TRUE(profile.files.empty());

  EXPECT_TRUE(ini.WriteIniKeys("Mod", {{"a", "1"}, {"b", "2"}}));
  EXPECT_TRUE(ini.WriteIniKeys("Other", {{"a", "3"}}));
  EXPECT_EQ(profile.files.count(Path), 1u);
  EXPECT_EQ(profile.files.size(), 1u);
  EXPECT_EQ(ini.IniKeyNames("mod"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ini.GetIniKey("Mod", "a"), "1");
  EXPECT_EQ(ini.GetIniKey("Other", "a"), "3");

  profile.unreadable.insert(Path);
  EXPECT_TRUE(ini.IniUnreadable());
}

// Several keys at once land in the file together; a copy left beside it by a save that was cut off
// neither gets into the file nor stays.
TEST(ZuvOzuIniTest, WriteIniKeysSetsThemAllAndKeepsTheRestOfTheFile) {
  const std::string copy = std::string(Path) + ".tmp";
  for (const bool fileThere : {false, true}) {
    SCOPED_TRACE(fileThere ? "over a file" : "a new file");
    FakeProfile profile;
    if (fileThere) profile.files[Path] = {{"Other", {{"x", "1"}}}, {"Mod", {{"b", "old"}, {"Note", "mine"}}}};
    profile.files[copy] = {{"Mod", {{"a", "left over"}, {"z", "9"}}}};
    ZuvOzuIni ini(profile);
    ini.INIFileName(Path);
    EXPECT_TRUE(ini.WriteIniKeys("Mod", {{"a", "1"}, {"b", "2"}}));

    const FakeProfile::File expected =
        fileThere
            ? FakeProfile::File{{"Other", {{"x", "1"}}}, {"Mod", {{"b", "2"}, {"Note", "mine"}, {"a", "1"}}}}
            : FakeProfile::File{{"Mod", {{"a", "1"}, {"b", "2"}}}};
    EXPECT_EQ(profile.files[Path], expected);
    EXPECT_EQ(profile.files.count(copy), 0u);
  }
}

TEST(ZuvOzuIniTest, WriteIniKeysWritesNothingWhenTheCopysPlaceIsTaken) {
  const std::string copy = std::string(Path) + ".tmp";
  FakeProfile profile;
  const FakeProfile::File before = {{"Mod", {{"a", "0"}}}};
  profile.files[Path] = before;
  profile.readOnly.insert(copy);
  ZuvOzuIni ini(profile);
  ini.INIFileName(Path);
  EXPECT_FALSE(ini.WriteIniKeys("Mod", {{"a", "1"}}));
  EXPECT_EQ(profile.files[Path], before);
  EXPECT_EQ(profile.files.size(), 1u);
}

}  // namespace
