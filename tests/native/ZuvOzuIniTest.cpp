#include "templates/ZuvOzuIni.h"

#include <gtest/gtest.h>

#include "CaseName.h"

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/FakeProfile.h"

namespace {

constexpr const char* Path = "C:\\Games\\ZuvOzu.ini";

// The name of each copy a save may write first, beside the file.
std::string CopyPath(int number) {
  return std::string("C:\\Games\\ZuvOzu.~") + (number < 10 ? "0" : "") + std::to_string(number);
}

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
  ZuvOzuIni ini(profile, profile);
  ini.INIFileName(Path);
  const std::string value = ini.GetIniKey("Mod", "k");
  EXPECT_EQ(value, GetParam().read);
  EXPECT_EQ(value.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Values, GetIniKeyTest, testing::ValuesIn(valueCases), CaseName());

TEST(ZuvOzuIniTest, EveryMemberWorksOnTheFileNamedByINIFileName) {
  FakeProfile profile;
  ZuvOzuIni ini(profile, profile);
  ini.INIFileName(Path);

  EXPECT_EQ(ini.GetIniKey("Mod", "a"), "");
  EXPECT_EQ(ini.IniKeyNames("Mod"), std::vector<std::string>{});
  EXPECT_FALSE(ini.IniUnreadable());
  EXPECT_TRUE(profile.files.empty());

  EXPECT_EQ(ini.WriteIniKeys("Mod", {{"a", "1"}, {"b", "2"}}), Replacement::Replaced);
  EXPECT_EQ(ini.WriteIniKeys("Other", {{"a", "3"}}), Replacement::Replaced);
  EXPECT_EQ(profile.files.count(Path), 1u);
  EXPECT_EQ(profile.files.size(), 1u);
  EXPECT_EQ(ini.IniKeyNames("mod"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ini.GetIniKey("Mod", "a"), "1");
  EXPECT_EQ(ini.GetIniKey("Other", "a"), "3");

  profile.unreadable.insert(Path);
  EXPECT_TRUE(ini.IniUnreadable());
}

// Several keys at once land in the file together, and no copy stays beside it.
TEST(ZuvOzuIniTest, WriteIniKeysSetsThemAllAndKeepsTheRestOfTheFile) {
  for (const bool fileThere : {false, true}) {
    SCOPED_TRACE(fileThere ? "over a file" : "a new file");
    FakeProfile profile;
    if (fileThere) profile.files[Path] = {{"Other", {{"x", "1"}}}, {"Mod", {{"b", "old"}, {"Note", "mine"}}}};
    ZuvOzuIni ini(profile, profile);
    ini.INIFileName(Path);
    EXPECT_EQ(ini.WriteIniKeys("Mod", {{"a", "1"}, {"b", "2"}}), Replacement::Replaced);

    const FakeProfile::File expected =
        fileThere
            ? FakeProfile::File{{"Other", {{"x", "1"}}}, {"Mod", {{"b", "2"}, {"Note", "mine"}, {"a", "1"}}}}
            : FakeProfile::File{{"Mod", {{"a", "1"}, {"b", "2"}}}};
    EXPECT_EQ(profile.files, (std::map<std::string, FakeProfile::File>{{Path, expected}}));
  }
}

// A copy's name that something holds is passed by, and what holds it stays as it was: a copy left by a
// save that was cut off (or that another editor is writing), a folder, a file of another kind.
TEST(ZuvOzuIniTest, WriteIniKeysPassesByTheCopyNamesInUse) {
  FakeProfile profile;
  profile.files[Path] = {{"Mod", {{"a", "0"}}}};
  profile.files[CopyPath(0)] = {{"Mod", {{"a", "left over"}, {"z", "9"}}}};
  profile.others = {CopyPath(1), CopyPath(2)};
  std::map<std::string, FakeProfile::File> expected = profile.files;
  expected[Path] = {{"Mod", {{"a", "1"}}}};
  ZuvOzuIni ini(profile, profile);
  ini.INIFileName(Path);
  EXPECT_EQ(ini.WriteIniKeys("Mod", {{"a", "1"}}), Replacement::Replaced);
  EXPECT_EQ(profile.files, expected);
  EXPECT_EQ(profile.others, (std::set<std::string>{CopyPath(1), CopyPath(2)}));
}

// What a save makes of the names taken beside the file, the file's path and the steps refused. Unless it
// wrote, the file is as it was; either way no copy of the save stays beside the file.
struct Outcome {
  const char* name;
  std::function<void(FakeProfile&)> set;
  Replacement result;
};

const Outcome outcomes[] = {
    {"every copy name but the last taken",
     [](FakeProfile& p) {
       for (int i = 0; i < 99; ++i) p.others.insert(CopyPath(i));
     },
     Replacement::Replaced},
    {"every copy name taken",
     [](FakeProfile& p) {
       for (int i = 0; i < 100; ++i) p.others.insert(CopyPath(i));
     },
     Replacement::NoCopyName},
    // The copy's name is no longer than the file's: where the file's path fits, the copy's does.
    {"the file's path the longest there is", [](FakeProfile& p) { p.longestPath = std::strlen(Path); },
     Replacement::Replaced},
    {"the file's path past the longest", [](FakeProfile& p) { p.longestPath = std::strlen(Path) - 1; },
     Replacement::PathTooLong},
    {"a folder that cannot be written", [](FakeProfile& p) { p.readOnlyFolder = true; },
     Replacement::NotWritten},
    {"a file that cannot be read", [](FakeProfile& p) { p.unreadable.insert(Path); },
     Replacement::NotWritten},
    {"a write refused", [](FakeProfile& p) { p.writesLeft = 1; }, Replacement::NotWritten},
    {"the flush refused", [](FakeProfile& p) { p.refuseFlushes = true; }, Replacement::NotWritten},
    {"the move refused", [](FakeProfile& p) { p.refuseMoves = true; }, Replacement::NotWritten},
};

class WriteIniKeysOutcomeTest : public testing::TestWithParam<Outcome> {};

TEST_P(WriteIniKeysOutcomeTest, TellsWhatCameOfItAndTouchesTheFileOnlyWhenItWrote) {
  FakeProfile profile;
  profile.files[Path] = {{"Mod", {{"a", "0"}}}};
  GetParam().set(profile);
  const std::set<std::string> others = profile.others;
  std::map<std::string, FakeProfile::File> expected = profile.files;
  if (GetParam().result == Replacement::Replaced) expected[Path] = {{"Mod", {{"a", "1"}, {"b", "2"}}}};
  ZuvOzuIni ini(profile, profile);
  ini.INIFileName(Path);
  EXPECT_EQ(ini.WriteIniKeys("Mod", {{"a", "1"}, {"b", "2"}}), GetParam().result);
  EXPECT_EQ(profile.files, expected);
  EXPECT_EQ(profile.others, others);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteIniKeysOutcomeTest, testing::ValuesIn(outcomes), CaseName());

}  // namespace
