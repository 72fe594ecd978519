#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/ProfileFiles.h"
#include "templates/ZuvOzuIni.h"

namespace {

namespace fs = std::filesystem;

std::wstring Wide(const std::string& utf8) {
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), int(wide.size()));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  std::string utf8(
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), int(utf8.size()), nullptr,
                      nullptr);
  return utf8;
}

std::string Ansi(const std::string& utf8) {
  const std::wstring wide = Wide(utf8);
  std::string ansi(
      WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), ansi.data(), int(ansi.size()), nullptr,
                      nullptr);
  return ansi;
}

// What survives the trip through the ANSI code page.
std::string ThroughAnsi(const std::string& utf8) {
  const std::string ansi = Ansi(utf8);
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), int(wide.size()));
  return Utf8(wide);
}

// A fresh directory for one test (named `folder` inside the temporary directory), removed afterwards;
// objIni names "ZuvOzu.ini" in it.
struct ProfileTest : testing::Test {
  void Use(const std::string& folder) {
    directory = fs::temp_directory_path() / Wide("vexmora-profile-" + std::to_string(GetCurrentProcessId())) /
                Wide(folder);
    fs::remove_all(directory);
    fs::create_directories(directory);
    file = directory / L"ZuvOzu.ini";
    objIni.INIFileName(Utf8(file.wstring()));
  }
  void SetUp() override { Use("plain"); }
  void TearDown() override { fs::remove_all(directory.parent_path()); }

  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Store(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

  fs::path directory;
  fs::path file;
  ProfileFiles profile;
  ZuvOzuIni objIni{profile};
};

TEST_F(ProfileTest, AMissingKeyOrFileReadsEmptyAndCreatesNothing) {
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "");
  EXPECT_FALSE(objIni.HasIniSec("Mod"));
  EXPECT_FALSE(fs::exists(file));

  Store("[Mod]\r\nItemAttr0=1\r\n");
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr1"), "");
  EXPECT_EQ(objIni.GetIniKey("Other", "ItemAttr0"), "");
}

TEST_F(ProfileTest, WritingCreatesFileAndSectionAndReplacesOnlyThatKey) {
  EXPECT_TRUE(objIni.WriteIniKey("Mod", "ItemAttr0", "120"));
  EXPECT_TRUE(objIni.WriteIniKey("Mod", "ItemAttr1", "-5"));
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=120\r\nItemAttr1=-5\r\n");

  EXPECT_TRUE(objIni.WriteIniKey("Other", "ItemAttr0", "9"));
  EXPECT_TRUE(objIni.WriteIniKey("Mod", "ItemAttr0", "7"));
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "7");
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr1"), "-5");
  EXPECT_EQ(objIni.GetIniKey("Other", "ItemAttr0"), "9");
  EXPECT_EQ(Bytes().rfind("[Mod]\r\nItemAttr0=7\r\nItemAttr1=-5\r\n", 0), 0u);
}

TEST_F(ProfileTest, ALongValueComesBackCutTo1023Bytes) {
  EXPECT_TRUE(objIni.WriteIniKey("Mod", "Long", std::string(1500, '7')));
  EXPECT_EQ(objIni.GetIniKey("Mod", "Long"), std::string(1023, '7'));
}

TEST_F(ProfileTest, BlanksInFrontOfAValueGoAndBlanksAtItsEndStay) {
  // The profile functions trim a bare value themselves; quotes keep its blanks for the reader.
  Store("[Mod]\r\nQuoted=\"   12 a   \"\r\nBare=   34   \r\n");
  EXPECT_EQ(objIni.GetIniKey("Mod", "Quoted"), "12 a   ");
  EXPECT_EQ(objIni.GetIniKey("Mod", "Bare"), "34");
  for (const char* key : {"Quoted", "Bare", "Missing"})
    EXPECT_EQ(objIni.GetIniKey("Mod", key).find('\0'), std::string::npos) << key;
}

TEST_F(ProfileTest, DeletedKeysAndSectionsReadEmpty) {
  for (const char* key : {"a", "b", "c"}) objIni.WriteIniKey("Mod", key, "1");
  objIni.WriteIniKey("Other", "a", "2");
  EXPECT_TRUE(objIni.DelIniKey("Mod", "a"));
  EXPECT_EQ(objIni.GetIniKey("Mod", "a"), "");
  EXPECT_EQ(objIni.GetIniKey("Mod", "b"), "1");
  EXPECT_TRUE(objIni.DelIniSec("Mod"));
  EXPECT_EQ(objIni.GetIniKey("Mod", "b"), "");
  EXPECT_EQ(objIni.GetIniKey("Mod", "c"), "");
  EXPECT_FALSE(objIni.HasIniSec("Mod"));
  EXPECT_EQ(objIni.GetIniKey("Other", "a"), "2");
}

TEST_F(ProfileTest, SectionAndKeyNamesIgnoreCase) {
  objIni.WriteIniKey("Mod", "ItemAttr0", "1");
  EXPECT_EQ(objIni.GetIniKey("MOD", "itemattr0"), "1");
  EXPECT_TRUE(objIni.HasIniSec("mod"));
  objIni.WriteIniKey("mOD", "ITEMATTR0", "2");
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "2");
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=2\r\n");
  // Not only the Latin letters have two cases.
  objIni.WriteIniKey("Σ", "a", "1");
  EXPECT_TRUE(objIni.HasIniSec("σ"));
}

TEST_F(ProfileTest, TheBufferComesBackWholeWithTheValueAndItsNul) {
  objIni.WriteIniKey("Mod", "a", "12");
  const std::string path = objIni.INIFileName();
  EXPECT_EQ(profile.ReadKey("Mod", "a", "", std::string(8, ' '), path), std::string("12\0     ", 8));
  EXPECT_EQ(profile.ReadKey("Mod", "b", "", std::string(8, ' '), path), std::string("\0       ", 8));
  EXPECT_EQ(profile.ReadKey("Mod", "b", "def", std::string(8, ' '), path), std::string("def\0    ", 8));
}

// Folders the template must still work in: one the ANSI code page holds, one it cannot hold (then the wide
// functions take over). The file stays ANSI either way.
class ProfileFolderTest : public ProfileTest, public testing::WithParamInterface<const char*> {};

TEST_P(ProfileFolderTest, TheTemplateIsWrittenAndReadThere) {
  Use(GetParam());
  ASSERT_TRUE(objIni.WriteIniKey("Mod", "ItemAttr0", "120"));
  EXPECT_TRUE(objIni.WriteIniKey("Mod", "Name", "攻击力"));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "120");
  EXPECT_EQ(objIni.GetIniKey("Mod", "Name"), ThroughAnsi("攻击力"));
  EXPECT_TRUE(objIni.HasIniSec("Mod"));
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=120\r\nName=" + Ansi("攻击力") + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Folders, ProfileFolderTest, testing::Values("修改器模板", "ทดสอบ"),
                         [](const auto& info) { return info.index == 0 ? "Chinese" : "NotInTheCodePage"; });

TEST_F(ProfileTest, AWriteToAFileThatAnotherProgramHoldsFails) {
  objIni.WriteIniKey("Mod", "ItemAttr0", "1");
  const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(objIni.WriteIniKey("Mod", "ItemAttr0", "2"));
  CloseHandle(held);
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "1");
  EXPECT_TRUE(objIni.WriteIniKey("Mod", "ItemAttr0", "3"));
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "3");
}

// Unreadable means there but not to be opened: a missing file, one held by readers or writers that
// share it with readers, and one written a moment ago are all readable; a file held without sharing and
// a folder of the file's name are not.
TEST_F(ProfileTest, OnlyAFileThatIsThereButCannotBeOpenedIsUnreadable) {
  EXPECT_FALSE(objIni.IniUnreadable());
  objIni.WriteIniKey("Mod", "ItemAttr0", "1");
  EXPECT_FALSE(objIni.IniUnreadable());
  struct Holder {
    const char* name;
    DWORD access;
    DWORD share;
    bool unreadable;
  };
  for (const Holder& holder :
       {Holder{"a writer sharing with readers", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, false},
        Holder{"a reader sharing with no one", GENERIC_READ, 0, true},
        Holder{"a writer sharing with no one", GENERIC_WRITE, 0, true}}) {
    const HANDLE held = CreateFileW(file.c_str(), holder.access, holder.share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << holder.name;
    EXPECT_EQ(objIni.IniUnreadable(), holder.unreadable) << holder.name;
    CloseHandle(held);
  }
  EXPECT_FALSE(objIni.IniUnreadable());

  fs::remove(file);
  fs::create_directory(file);
  EXPECT_TRUE(objIni.IniUnreadable());
}

}  // namespace
