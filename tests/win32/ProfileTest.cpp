#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/win32/ProfileFiles.h"
#include "app/win32/Win32Files.h"
#include "support/Programs.h"
#include "templates/ZuvOzuIni.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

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
// objIni names "ZuvOzu.ini" in it, at `path`.
struct ProfileTest : testing::Test {
  void Use(const std::string& folder) {
    directory = fs::temp_directory_path() / Wide("vexmora-profile-" + std::to_string(GetCurrentProcessId())) /
                Wide(folder);
    fs::remove_all(directory);
    fs::create_directories(directory);
    file = directory / L"ZuvOzu.ini";
    path = Utf8(file.wstring());
    objIni.INIFileName(path);
  }
  void SetUp() override { Use("plain"); }
  void TearDown() override { fs::remove_all(directory.parent_path()); }

  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Store(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }
  // One key written by the profile functions, as a save writes each key.
  bool Write(std::string_view section, std::string_view key, std::string_view value) {
    return profile.WriteKey(section, key, value, path);
  }
  // What the profile functions make of the bytes with the keys written one by one.
  std::string WrittenKeyByKey(const std::string& bytes, const std::vector<IniKey>& keys) const {
    const fs::path reference = directory.parent_path() / L"reference.ini";
    std::ofstream(reference, std::ios::binary) << bytes;
    for (const IniKey& key : keys)
      WritePrivateProfileStringA("Mod", key.name.c_str(), key.value.c_str(),
                                 Ansi(Utf8(reference.wstring())).c_str());
    std::ifstream in(reference, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The names of what the test's directory holds.
  Names Listing() const {
    Names names;
    for (const auto& entry : fs::directory_iterator(directory))
      names.push_back(Utf8(entry.path().filename().wstring()));
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path directory;
  fs::path file;
  std::string path;
  ProfileFiles profile;
  Win32Files files;
  ZuvOzuIni objIni{profile, files};
};

TEST_F(ProfileTest, AMissingKeyOrFileReadsEmptyAndCreatesNothing) {
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "");
  EXPECT_EQ(objIni.IniKeyNames("Mod"), Names{});
  EXPECT_FALSE(fs::exists(file));

  Store("[Mod]\r\nItemAttr0=1\r\n");
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr1"), "");
  EXPECT_EQ(objIni.GetIniKey("Other", "ItemAttr0"), "");
}

TEST_F(ProfileTest, WritingCreatesFileAndSectionAndReplacesOnlyThatKey) {
  EXPECT_TRUE(Write("Mod", "ItemAttr0", "120"));
  EXPECT_TRUE(Write("Mod", "ItemAttr1", "-5"));
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=120\r\nItemAttr1=-5\r\n");

  EXPECT_TRUE(Write("Other", "ItemAttr0", "9"));
  EXPECT_TRUE(Write("Mod", "ItemAttr0", "7"));
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "7");
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr1"), "-5");
  EXPECT_EQ(objIni.GetIniKey("Other", "ItemAttr0"), "9");
  EXPECT_EQ(Bytes().rfind("[Mod]\r\nItemAttr0=7\r\nItemAttr1=-5\r\n", 0), 0u);
}

TEST_F(ProfileTest, ALongValueComesBackCutTo1023Bytes) {
  EXPECT_TRUE(Write("Mod", "Long", std::string(1500, '7')));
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

TEST_F(ProfileTest, SectionAndKeyNamesIgnoreCase) {
  Write("Mod", "ItemAttr0", "1");
  EXPECT_EQ(objIni.GetIniKey("MOD", "itemattr0"), "1");
  EXPECT_EQ(objIni.IniKeyNames("mod"), Names{"ItemAttr0"});
  Write("mOD", "ITEMATTR0", "2");
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "2");
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=2\r\n");
  // Not only the Latin letters have two cases: whichever the platform takes for one name, listing the
  // keys finds the section exactly when reading a key does.
  Write("Σ", "a", "1");
  const bool oneSection = objIni.GetIniKey("σ", "a") == "1";
  EXPECT_EQ(objIni.IniKeyNames("σ"), oneSection ? Names{"a"} : Names{});
}

TEST_F(ProfileTest, TheBufferComesBackWholeWithTheValueAndItsNul) {
  Write("Mod", "a", "12");
  EXPECT_EQ(profile.ReadKey("Mod", "a", "", std::string(8, ' '), path), std::string("12\0     ", 8));
  EXPECT_EQ(profile.ReadKey("Mod", "b", "", std::string(8, ' '), path), std::string("\0       ", 8));
  EXPECT_EQ(profile.ReadKey("Mod", "b", "def", std::string(8, ' '), path), std::string("def\0    ", 8));
}

// Folders the template must still work in: one the ANSI code page holds, one it cannot hold (then the wide
// functions take over). The file stays ANSI either way.
class ProfileFolderTest : public ProfileTest, public testing::WithParamInterface<const char*> {};

TEST_P(ProfileFolderTest, TheTemplateIsWrittenAndReadThere) {
  Use(GetParam());
  ASSERT_TRUE(Write("Mod", "ItemAttr0", "120"));
  EXPECT_TRUE(Write("Mod", "Name", "攻击力"));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "120");
  EXPECT_EQ(objIni.GetIniKey("Mod", "Name"), ThroughAnsi("攻击力"));
  EXPECT_EQ(objIni.IniKeyNames("Mod"), (Names{"ItemAttr0", "Name"}));
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=120\r\nName=" + Ansi("攻击力") + "\r\n");

  // The copy beside the file has a name of the same kind, and goes once it has taken the file's place.
  ASSERT_EQ(objIni.WriteIniKeys("Mod", {{"ItemAttr0", "7"}, {"键", "值"}}), Replacement::Replaced);
  EXPECT_EQ(Bytes(), "[Mod]\r\nItemAttr0=7\r\nName=" + Ansi("攻击力") + "\r\n" + Ansi("键=值") + "\r\n");
  EXPECT_EQ(objIni.IniKeyNames("Mod"), (Names{"ItemAttr0", "Name", ThroughAnsi("键")}));
  EXPECT_EQ(Listing(), Names{"ZuvOzu.ini"});
}

INSTANTIATE_TEST_SUITE_P(Folders, ProfileFolderTest, testing::Values("修改器模板", "ทดสอบ"),
                         [](const auto& info) { return info.index == 0 ? "Chinese" : "NotInTheCodePage"; });

TEST_F(ProfileTest, AWriteToAFileThatAnotherProgramHoldsFails) {
  Write("Mod", "ItemAttr0", "1");
  const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Write("Mod", "ItemAttr0", "2"));
  CloseHandle(held);
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "1");
  EXPECT_TRUE(Write("Mod", "ItemAttr0", "3"));
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "3");
}

// Unreadable means there but not to be opened: a missing file, one held by readers or writers that
// share it with readers, and one written a moment ago are all readable; a file held without sharing and
// a folder of the file's name are not.
TEST_F(ProfileTest, OnlyAFileThatIsThereButCannotBeOpenedIsUnreadable) {
  EXPECT_FALSE(objIni.IniUnreadable());
  Write("Mod", "ItemAttr0", "1");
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

// A file edited by hand: a comment, blanks around names and values, an empty line, names in other
// cases, a key of the template's section that is not the template's, a section before and after it.
// The profile functions rewrite such lines in their own layout; a save must give exactly what they give.
const std::string handMade =
    "; kept by hand\r\n[Window]\r\nLeft = 10\r\n\r\n[mod]\r\nNote = mine \r\nitemattr3=old\r\n"
    "ItemAttr0=1\r\n[Other]\r\nx=1\r\n";

TEST_F(ProfileTest, KeyNamesAreListedAsTheFileHoldsThem) {
  Store(handMade + "[Mod]\r\nItemAttr9=9\r\n[Empty]\r\n");
  EXPECT_EQ(objIni.IniKeyNames("Mod"), (Names{"Note", "itemattr3", "ItemAttr0"}));
  EXPECT_EQ(objIni.IniKeyNames("Window"), Names{"Left"});
  EXPECT_EQ(objIni.IniKeyNames("Empty"), Names{});
  EXPECT_EQ(objIni.IniKeyNames("Missing"), Names{});

  // More names than the first buffer holds.
  std::string many = "[Many]\r\n";
  Names expected;
  for (int i = 0; i < 600; ++i) {
    expected.push_back("LongerKeyName" + std::to_string(i));
    many += expected.back() + "=" + std::to_string(i) + "\r\n";
  }
  Store(many);
  EXPECT_EQ(objIni.IniKeyNames("Many"), expected);
}

// The 47 keys of a template holding `first` + i.
std::vector<IniKey> TemplateKeys(int first) {
  std::vector<IniKey> keys;
  for (int i = 0; i < 47; ++i) keys.push_back({"ItemAttr" + std::to_string(i), std::to_string(first + i)});
  return keys;
}

// The real profile functions, with another program taking hold of the file being written at one step
// of a save, sharing it with no one: the write at that step, the flush or the move meets a file it
// cannot open.
class HeldAtOneStep : public ProfileFiles, public Win32Files {
 public:
  HeldAtOneStep(int holdAtWrite, bool holdAtFlush, bool holdAtMove)
      : holdAtWrite_(holdAtWrite), holdAtFlush_(holdAtFlush), holdAtMove_(holdAtMove) {}

  bool WriteKey(std::string_view section, std::string_view key, std::string_view value,
                std::string_view path) override {
    if (writes_++ != holdAtWrite_) return ProfileFiles::WriteKey(section, key, value, path);
    const Hold hold(path);
    return ProfileFiles::WriteKey(section, key, value, path);
  }
  bool Flush(std::string_view path) override {
    if (!holdAtFlush_) return Win32Files::Flush(path);
    const Hold hold(path);
    return Win32Files::Flush(path);
  }
  bool MoveOver(std::string_view from, std::string_view to) override {
    if (!holdAtMove_) return Win32Files::MoveOver(from, to);
    const Hold hold(from);
    return Win32Files::MoveOver(from, to);
  }

 private:
  class Hold {
   public:
    explicit Hold(std::string_view path)
        : handle_(CreateFileW(Wide(std::string(path)).c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {
      EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << path;
    }
    ~Hold() { CloseHandle(handle_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    HANDLE handle_;
  };

  int writes_ = 0;
  int holdAtWrite_;
  bool holdAtFlush_;
  bool holdAtMove_;
};

struct Refusal {
  const char* name;
  int holdAtWrite;  // -1 for none
  bool holdAtFlush;
  bool holdAtMove;
};

class RefusedSaveTest : public ProfileTest, public testing::WithParamInterface<Refusal> {
 protected:
  // A save through the real profile functions held at the step of this case.
  Replacement SaveHeld(const std::vector<IniKey>& keys) {
    HeldAtOneStep held(GetParam().holdAtWrite, GetParam().holdAtFlush, GetParam().holdAtMove);
    ZuvOzuIni ini(held, held);
    ini.INIFileName(path);
    return ini.WriteIniKeys("Mod", keys);
  }
};

const Refusal refusals[] = {
    {"at the first key", 0, false, false}, {"at a middle key", 23, false, false},
    {"at the last key", 46, false, false}, {"at the flush", -1, true, false},
    {"at the move", -1, false, true},
};

TEST_P(RefusedSaveTest, LeavesTheFileByteForByteAndTheNextSaveWritesItAsKeyByKey) {
  Store(handMade);
  ASSERT_EQ(objIni.WriteIniKeys("Mod", TemplateKeys(7)), Replacement::Replaced);
  const std::string before = Bytes();
  ASSERT_EQ(before, WrittenKeyByKey(handMade, TemplateKeys(7)));

  EXPECT_EQ(SaveHeld(TemplateKeys(300)), Replacement::NotWritten);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(Listing(), Names{"ZuvOzu.ini"});

  ASSERT_EQ(objIni.WriteIniKeys("Mod", TemplateKeys(300)), Replacement::Replaced);
  EXPECT_EQ(Bytes(), WrittenKeyByKey(before, TemplateKeys(300)));
  EXPECT_EQ(objIni.GetIniKey("Window", "Left"), "10");
  EXPECT_EQ(Listing(), Names{"ZuvOzu.ini"});
}

TEST_P(RefusedSaveTest, OfTheFirstTemplateLeavesNoFile) {
  EXPECT_EQ(SaveHeld(TemplateKeys(300)), Replacement::NotWritten);
  EXPECT_EQ(Listing(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Steps, RefusedSaveTest, testing::ValuesIn(refusals), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

// A reader that holds the file for a moment, sharing it with readers and writers but not with a program
// that would replace it, as a virus scanner or another editor copying it does: the save waits for it and
// lands whole.
TEST_F(ProfileTest, ASaveWhileAReaderHoldsTheFileForAMomentLandsWhole) {
  Store(handMade);
  const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // Let go a moment after the save's copy is there, when its move has met the file held.
  std::thread reader([&] {
    WaitUntil([&] { return fs::exists(directory / L"ZuvOzu.~00"); }, std::chrono::seconds(10));
    Sleep(100);
    CloseHandle(held);
  });
  const Replacement saved = objIni.WriteIniKeys("Mod", TemplateKeys(7));
  reader.join();
  EXPECT_EQ(saved, Replacement::Replaced);
  EXPECT_EQ(Bytes(), WrittenKeyByKey(handMade, TemplateKeys(7)));
  EXPECT_EQ(Listing(), Names{"ZuvOzu.ini"});
}

// What holds a name the copy might take is left as it was: a copy left by a save that was cut off (here
// read-only), a folder, a file of the player's.
TEST_F(ProfileTest, NamesInUseBesideTheFileAreLeftAlone) {
  const std::string leftOver = "[Mod]\r\nItemAttr0=left over\r\nStray=1\r\n";
  const std::string players = "mine";
  std::ofstream(directory / L"ZuvOzu.~00", std::ios::binary) << leftOver;
  ASSERT_TRUE(SetFileAttributesW((directory / L"ZuvOzu.~00").c_str(), FILE_ATTRIBUTE_READONLY));
  fs::create_directory(directory / L"ZuvOzu.~01");
  std::ofstream(directory / L"ZuvOzu.~01" / L"inside.txt", std::ios::binary) << players;
  std::ofstream(directory / L"ZuvOzu.~02", std::ios::binary) << players;

  for (const int first : {7, 300}) {
    ASSERT_EQ(objIni.WriteIniKeys("Mod", TemplateKeys(first)), Replacement::Replaced);
    EXPECT_EQ(Bytes(), WrittenKeyByKey("", TemplateKeys(first)));
  }
  EXPECT_EQ(Listing(), (Names{"ZuvOzu.ini", "ZuvOzu.~00", "ZuvOzu.~01", "ZuvOzu.~02"}));
  EXPECT_EQ(ReadWholeFile((directory / L"ZuvOzu.~00").wstring()), leftOver);
  EXPECT_EQ(GetFileAttributesW((directory / L"ZuvOzu.~00").c_str()) & FILE_ATTRIBUTE_READONLY,
            DWORD(FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(ReadWholeFile((directory / L"ZuvOzu.~01" / L"inside.txt").wstring()), players);
  EXPECT_EQ(ReadWholeFile((directory / L"ZuvOzu.~02").wstring()), players);
  SetFileAttributesW((directory / L"ZuvOzu.~00").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A folder whose path has the given length, inside `parent`: folders of up to 50 characters one in
// another (a longer name might pass what the host's file system takes), made, listed and removed through
// the long-path form, which every Windows takes past MAX_PATH.
class LongFolder {
 public:
  LongFolder(const fs::path& parent, std::size_t length, wchar_t fill) : path_(parent.wstring()) {
    while (path_.size() < length) {
      const std::size_t left = length - path_.size() - 1;
      path_ += L"\\" + std::wstring(left <= 50 ? left : 40, fill);
      made_.push_back(path_);
      EXPECT_TRUE(CreateDirectoryW(Long(path_).c_str(), nullptr)) << GetLastError();
    }
  }
  ~LongFolder() {
    for (const std::wstring& name : Names()) DeleteFileW(Long(File(name)).c_str());
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
      RemoveDirectoryW(Long(*folder).c_str());
  }
  LongFolder(const LongFolder&) = delete;
  LongFolder& operator=(const LongFolder&) = delete;

  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }
  std::string Bytes(const std::wstring& name) const { return ReadWholeFile(Long(File(name))); }
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Long(File(L"*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      if (std::wstring_view(found.cFileName) != L"." && std::wstring_view(found.cFileName) != L"..")
        names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  static std::wstring Long(const std::wstring& path) { return L"\\\\?\\" + path; }
  std::wstring path_;
  std::vector<std::wstring> made_;
};

// Folders deep enough that ZuvOzu.ini's path reaches MAX_PATH characters or not: the save either writes
// the whole template or says that the path is too long, and then leaves nothing there.
struct LongPath {
  const char* name;
  std::size_t fileLength;  // the characters of ZuvOzu.ini's path
  wchar_t fill;            // what the folder's name is made of
  Replacement result;
};

const LongPath longPaths[] = {
    {"the longest path", 259, L'd', Replacement::Replaced},
    {"the longest path in Chinese", 259, L'模', Replacement::Replaced},
    {"one character more", 260, L'd', Replacement::PathTooLong},
    {"a folder of 250 characters", 250 + 11, L'd', Replacement::PathTooLong},
};

class LongPathTest : public ProfileTest, public testing::WithParamInterface<LongPath> {};

TEST_P(LongPathTest, SavesTheWholeTemplateOrSaysThePathIsTooLong) {
  const LongFolder folder(directory, GetParam().fileLength - 11, GetParam().fill);
  const std::wstring template_ = folder.File(L"ZuvOzu.ini");
  ASSERT_EQ(template_.size(), GetParam().fileLength);
  ZuvOzuIni ini(profile, files);
  ini.INIFileName(Utf8(template_));
  EXPECT_EQ(ini.WriteIniKeys("Mod", TemplateKeys(7)), GetParam().result);
  if (GetParam().result != Replacement::Replaced) {
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{});
    return;
  }
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"ZuvOzu.ini"});
  EXPECT_EQ(folder.Bytes(L"ZuvOzu.ini"), WrittenKeyByKey("", TemplateKeys(7)));
  EXPECT_EQ(ini.GetIniKey("Mod", "ItemAttr46"), "53");
}

INSTANTIATE_TEST_SUITE_P(Folders, LongPathTest, testing::ValuesIn(longPaths), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

// Two editors in one folder, each saving the template again and again: this program started twice, each
// running SavesInARowEachLandWhole on the folder named in the environment with values of its own.
constexpr wchar_t SharedFolderVariable[] = L"VEXMORA_SHARED_FOLDER";
constexpr wchar_t FirstValueVariable[] = L"VEXMORA_FIRST_VALUE";
constexpr int SavesInARow = 20;

// The keys of save `round` of a run whose values start at `first`: no two saves write the same values.
std::vector<IniKey> RoundKeys(int first, int round) { return TemplateKeys(first + round * 1000); }

TEST_F(ProfileTest, SavesInARowEachLandWhole) {
  const wchar_t* shared = _wgetenv(SharedFolderVariable);
  const wchar_t* firstValue = _wgetenv(FirstValueVariable);
  if (shared) {
    path = Utf8((fs::path(shared) / L"ZuvOzu.ini").wstring());
    objIni.INIFileName(path);
  }
  const int first = firstValue ? _wtoi(firstValue) : 1000000;
  for (int round = 0; round < SavesInARow; ++round)
    ASSERT_EQ(objIni.WriteIniKeys("Mod", RoundKeys(first, round)), Replacement::Replaced) << "save " << round;
  // Beside the other program, the program that started both looks at the file once both have ended.
  if (shared) return;
  EXPECT_EQ(Bytes(), WrittenKeyByKey("", RoundKeys(first, SavesInARow - 1)));
  EXPECT_EQ(Listing(), Names{"ZuvOzu.ini"});
}

TEST_F(ProfileTest, TwoProgramsSavingIntoOneFolderAtOnceEachLandWhole) {
  Store(handMade);
  ASSERT_EQ(objIni.WriteIniKeys("Mod", TemplateKeys(7)), Replacement::Replaced);
  const std::string before = Bytes();
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));

  // Each program's results come back in its XML report; with its errors in a file, its console output
  // goes nowhere instead of into this program's.
  const int firsts[] = {1000000, 2000000};
  std::vector<std::unique_ptr<ChildProcess>> savers;
  std::vector<std::wstring> reports;
  SetEnvironmentVariableW(SharedFolderVariable, directory.c_str());
  for (const int first : firsts) {
    SetEnvironmentVariableW(FirstValueVariable, std::to_wstring(first).c_str());
    const fs::path report = directory.parent_path() / (L"saver" + std::to_wstring(first));
    reports.push_back(report.wstring() + L".xml");
    savers.push_back(std::make_unique<ChildProcess>(
        self,
        L"--gtest_filter=ProfileTest.SavesInARowEachLandWhole \"--gtest_output=xml:" + reports.back() + L"\"",
        L"", report.wstring() + L".errors"));
  }
  SetEnvironmentVariableW(SharedFolderVariable, nullptr);
  SetEnvironmentVariableW(FirstValueVariable, nullptr);
  for (std::size_t k = 0; k < savers.size(); ++k) {
    ASSERT_TRUE(savers[k]->Wait(std::chrono::minutes(2)));
    const std::string report = ReadWholeFile(reports[k]);
    EXPECT_EQ(savers[k]->ExitCode(), 0u) << report;
    EXPECT_NE(report.find(R"(<testsuites tests="1" failures="0")"), std::string::npos) << report;
  }

  // The last save of either program, whole and as the profile functions write it.
  const std::string after = Bytes();
  EXPECT_TRUE(after == WrittenKeyByKey(before, RoundKeys(firsts[0], SavesInARow - 1)) ||
              after == WrittenKeyByKey(before, RoundKeys(firsts[1], SavesInARow - 1)))
      << after;
  EXPECT_EQ(Listing(), Names{"ZuvOzu.ini"});
}

}  // namespace
