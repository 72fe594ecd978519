// The library's folder on real files: what the profile functions make of the files the editor writes and
// of files that are no item, in whatever code page the system uses.
#include "app/win32/LibraryFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/win32/WideText.h"
#include "library/ItemFile.h"
#include "library/LibraryListing.h"
#include "support/Programs.h"

namespace {

// A bow with every field set to a value of its own, the last of its list for a list.
StoredItem Bow() {
  StoredItem stored{{Weapon, 4, {}}, "2026-12-25 10:30:05"};
  for (const ItemField& field : ItemFields()) {
    if (!FieldOffset(field, stored.item.Shape())) continue;
    const auto bounds = BoundsOf(field);
    stored.item[field] = bounds ? bounds->highest : field.id % 3 ? -field.id * 1000 : field.id;
  }
  return stored;
}

std::string Bytes(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Write(const std::wstring& path, const std::string& bytes) {
  std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

// The file operations of Windows, each flush and move noted by the names of the files.
class NotedFiles : public Win32Files {
 public:
  bool Flush(std::string_view path) override {
    steps.push_back("flush " + Name(path));
    return Win32Files::Flush(path);
  }
  bool MoveOver(std::string_view from, std::string_view to) override {
    steps.push_back("move " + Name(from) + " over " + Name(to));
    return Win32Files::MoveOver(from, to);
  }
  Creation MoveToNew(std::string_view from, std::string_view to) override {
    steps.push_back("move " + Name(from) + " to " + Name(to));
    return Win32Files::MoveToNew(from, to);
  }

  std::vector<std::string> steps;

 private:
  static std::string Name(std::string_view path) {
    return std::string(path.substr(path.find_last_of('\\') + 1));
  }
};

// A library in a folder of its own whose path holds Chinese too.
struct LibraryFolderTest : testing::Test {
  LibraryFolderTest() { folder.MakeFolder(); }
  std::wstring Path(const std::string& name) const { return path + L"\\" + Wide(name); }
  // The names in the folder, as the system spells them.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = Utf8(found.cFileName);
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp;
  std::wstring path = temp.Path() + L"\\修改器 物品库";
  NotedFiles files;
  LibraryFolder folder{path, files};
};

TEST_F(LibraryFolderTest, AnItemWithAChineseNameReadsBackThroughTheProfileFunctions) {
  ASSERT_EQ(folder.WriteWhole("落日长弓.ini", ItemFileText(Bow()), false), Replacement::Replaced);
  const std::string bytes = Bytes(Path("落日长弓.ini"));
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  EXPECT_EQ(Utf8(text), ItemFileText(Bow()));

  const LibraryListing listing = ListLibrary(folder);
  ASSERT_EQ(listing.items.size(), 1u);
  EXPECT_EQ(listing.items[0].name, "落日长弓");
  EXPECT_EQ(listing.items[0].stored.item, Bow().item);
  EXPECT_EQ(listing.items[0].stored.storedAt, "2026-12-25 10:30:05");
  // The file is one the profile functions take as Unicode, its Chinese kept on any code page.
  wchar_t kind[64] = L"";
  GetPrivateProfileStringW(L"Item", L"Kind", L"", kind, 64, Path("落日长弓.ini").c_str());
  EXPECT_STREQ(kind, L"0");
  EXPECT_EQ(text.find(L"; Vexmora 物品库: 武器 桔色\r\n[Item]\r\n"), 0u);
}

// Written by hand in Notepad as ANSI: a file without a byte-order mark reads too, ASCII as it is.
TEST_F(LibraryFolderTest, AHandWrittenAnsiFileReads) {
  Write(Path("hand.ini"), "[item]\r\nkind = 2\r\nAttr3=-5\r\n");
  const auto lines = folder.ReadSection("hand.ini", ItemSection);
  ASSERT_TRUE(lines);
  const ItemFileRead read = ParseItemFile(*lines);
  ASSERT_TRUE(std::holds_alternative<StoredItem>(read));
  EXPECT_EQ(std::get<StoredItem>(read).item.kind, Accessory);
  EXPECT_EQ(std::get<StoredItem>(read).item[FieldsOf(FieldGroup::Attr)[3]], -5);
}

TEST_F(LibraryFolderTest, FilesThatAreNoItemAreCountedAndLeftAsTheyWere) {
  ASSERT_EQ(folder.WriteWhole("好.ini", ItemFileText(Bow()), false), Replacement::Replaced);
  Write(Path("空.ini"), "");
  Write(Path("二进制.ini"), std::string("\x00\x01\x02\xFF\xFE[\x00]\x7F", 10) + std::string(4000, '\x01'));
  Write(Path("大.ini"), "\xFF\xFE" + std::string(1 << 20, 'A'));
  Write(Path("无节.ini"), "Kind=0\r\n");
  CreateDirectoryW(Path("夹.ini").c_str(), nullptr);
  Write(Path("锁.ini"), Bytes(Path("好.ini")));
  HANDLE held = CreateFileW(Path("锁.ini").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string binary = Bytes(Path("二进制.ini"));

  const LibraryListing listing = ListLibrary(folder);
  EXPECT_EQ(listing.items.size(), 1u);
  EXPECT_EQ(listing.unreadable, 6);
  EXPECT_EQ(listing.firstUnreadable, "大.ini");  // dà, before èr, jiá, kōng, suǒ, wú
  EXPECT_EQ(folder.ReadSection("锁.ini", ItemSection), std::nullopt);
  CloseHandle(held);
  EXPECT_TRUE(folder.ReadSection("锁.ini", ItemSection).has_value());
  EXPECT_EQ(Bytes(Path("二进制.ini")), binary);
  EXPECT_EQ(Bytes(Path("空.ini")), "");
}

// A write that cannot finish leaves the old file whole and no copy behind.
TEST_F(LibraryFolderTest, AWriteRefusedPartWayLeavesTheOldFileAsItWas) {
  const std::string old = "[Item]\r\nKind=1\r\n";
  Write(Path("甲.ini"), old);
  // The program that holds the file lets no one delete or replace it.
  HANDLE held = CreateFileW(Path("甲.ini").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(folder.WriteWhole("甲.ini", ItemFileText(Bow()), true), Replacement::NotWritten);
  CloseHandle(held);
  EXPECT_EQ(Bytes(Path("甲.ini")), old);
  // A folder where the file should be cannot be replaced either.
  CreateDirectoryW(Path("夹.ini").c_str(), nullptr);
  EXPECT_EQ(folder.WriteWhole("夹.ini", ItemFileText(Bow()), true), Replacement::NotWritten);
  const std::vector<LibraryEntry> entries = folder.List();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path + L"\\*.~*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << Utf8(found.cFileName);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  EXPECT_EQ(entries.size(), 2u);
}

TEST_F(LibraryFolderTest, RenamingReplacesOnlyWhenAskedAndRecyclingEmptiesThePlace) {
  Write(Path("剑.ini"), "[Item]\r\nKind=0\r\n");
  Write(Path("刀.ini"), "[Item]\r\nKind=1\r\n");
  EXPECT_FALSE(folder.Rename("剑.ini", "刀.ini", false));
  EXPECT_EQ(Bytes(Path("刀.ini")), "[Item]\r\nKind=1\r\n");
  EXPECT_TRUE(folder.Rename("剑.ini", "刀.ini", true));
  EXPECT_EQ(Bytes(Path("刀.ini")), "[Item]\r\nKind=0\r\n");
  EXPECT_FALSE(folder.Find("剑.ini"));
  EXPECT_EQ(folder.Recycle("刀.ini"), Recycling::Recycled);
  EXPECT_FALSE(folder.Find("刀.ini"));
  EXPECT_EQ(folder.Recycle("刀.ini"), Recycling::Failed);
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

// The copy is on the disk before it takes the file's name; a new file's copy takes no name that is held.
TEST_F(LibraryFolderTest, TheCopyIsFlushedBeforeItsMoveAndANewFileNeverReplacesOne) {
  ASSERT_EQ(folder.WriteWhole("剑.ini", ItemFileText(Bow()), false), Replacement::Replaced);
  EXPECT_EQ(files.steps, (std::vector<std::string>{"flush 剑.~00", "move 剑.~00 to 剑.ini"}));
  const std::string first = Bytes(Path("剑.ini"));
  files.steps.clear();
  StoredItem other = Bow();
  other.storedAt = "2027-01-04 12:00:00";
  EXPECT_EQ(folder.WriteWhole("剑.ini", ItemFileText(other), false), Replacement::NameTaken);
  EXPECT_EQ(Bytes(Path("剑.ini")), first);
  EXPECT_EQ(Names(), std::vector<std::string>{"剑.ini"});
  files.steps.clear();
  EXPECT_EQ(folder.WriteWhole("剑.ini", ItemFileText(other), true), Replacement::Replaced);
  EXPECT_EQ(files.steps, (std::vector<std::string>{"flush 剑.~00", "move 剑.~00 over 剑.ini"}));
  EXPECT_NE(Bytes(Path("剑.ini")), first);
}

// The file system would keep the old spelling of a name moved onto itself; the rename gives the new one.
TEST_F(LibraryFolderTest, ARenameThatChangesOnlyTheCaseRenames) {
  Write(Path("ａｘｅ.ini"), "[Item]\r\nKind=0\r\n");
  Write(Path("äxt.ini"), "[Item]\r\nKind=1\r\n");
  EXPECT_TRUE(folder.Rename("ａｘｅ.ini", "ＡＸＥ.ini", false));
  EXPECT_TRUE(folder.Rename("äxt.ini", "ÄXT.INI", false));
  EXPECT_EQ(Names(), (std::vector<std::string>{"ÄXT.INI", "ＡＸＥ.ini"}));
  EXPECT_EQ(Bytes(Path("ＡＸＥ.ini")), "[Item]\r\nKind=0\r\n");
  EXPECT_EQ(Bytes(Path("ÄXT.INI")), "[Item]\r\nKind=1\r\n");
}

// As Windows and Explorer count a path's characters: the folder's for CreateDirectoryW, then the file's.
TEST_F(LibraryFolderTest, APathTooLongIsToldBeforeAnythingIsTried) {
  const std::size_t room = MAX_PATH - 1 - path.size() - 1;  // characters of a file name that still fit
  EXPECT_FALSE(folder.PathTooLong(std::string(room, 'a')));
  EXPECT_TRUE(folder.PathTooLong(std::string(room + 1, 'a')));
  EXPECT_FALSE(folder.PathTooLong({}));
  Win32Files plain;
  EXPECT_FALSE(LibraryFolder(std::wstring(MAX_PATH - 13, L'd'), plain).PathTooLong({}));
  EXPECT_TRUE(LibraryFolder(std::wstring(MAX_PATH - 12, L'd'), plain).PathTooLong({}));
}

// Wine keeps its Recycle Bin in $XDG_DATA_HOME/Trash, and a program started from here takes that variable
// from this program's environment. A child of this program runs the test below on a bin made unusable:
// with no bin at all the shell says so; with no room for files in it the shell deletes for good, as
// Windows does on a drive without a bin. Either way the file stays until deleted for good.
constexpr wchar_t NoBinVariable[] = L"VEXMORA_NO_RECYCLE_BIN";

TEST_F(LibraryFolderTest, WhereTheBinTakesNothingAFileStaysUntilDeletedForGood) {
  if (!_wgetenv(NoBinVariable)) GTEST_SKIP() << "run by RecycleBin.UnusableUnderWine";
  const std::string text = ItemFileText(Bow());
  ASSERT_EQ(folder.WriteWhole("剑.ini", text, false), Replacement::Replaced);
  const std::string before = Bytes(Path("剑.ini"));
  EXPECT_EQ(folder.Recycle("剑.ini"), Recycling::NoRecycleBin);
  EXPECT_EQ(Bytes(Path("剑.ini")), before);
  EXPECT_EQ(Names(), std::vector<std::string>{"剑.ini"});
  EXPECT_TRUE(folder.DeleteForGood("剑.ini"));
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

struct BinLayout {
  const char* name;
  std::vector<const wchar_t*> folders;  // made inside XDG_DATA_HOME
  const wchar_t* file;                  // a plain file where a folder of the bin should be
};

class RecycleBin : public testing::TestWithParam<BinLayout> {};

TEST_P(RecycleBin, UnusableUnderWine) {
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!UnderWine() || !unixName) GTEST_SKIP() << "Wine's Recycle Bin only";
  const TempFolder data;
  for (const wchar_t* folder : GetParam().folders)
    ASSERT_TRUE(CreateDirectoryW(data.File(folder).c_str(), nullptr));
  ASSERT_TRUE(WriteWholeFile(data.File(GetParam().file), ""));
  char* unixData = unixName(data.Path().c_str());
  ASSERT_NE(unixData, nullptr);
  SetEnvironmentVariableA("XDG_DATA_HOME", unixData);
  HeapFree(GetProcessHeap(), 0, unixData);
  SetEnvironmentVariableW(NoBinVariable, L"1");
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));
  const std::wstring report = data.File(L"report.xml");
  ChildProcess child(self,
                     L"--gtest_filter=LibraryFolderTest.WhereTheBinTakesNothingAFileStaysUntilDeletedForGood "
                     L"\"--gtest_output=xml:" +
                         report + L"\"",
                     L"", data.File(L"errors.txt"));
  SetEnvironmentVariableW(L"XDG_DATA_HOME", nullptr);
  SetEnvironmentVariableW(NoBinVariable, nullptr);
  ASSERT_TRUE(child.Wait(std::chrono::minutes(1)));
  const std::string results = ReadWholeFile(report);
  EXPECT_EQ(child.ExitCode(), 0u) << results;
  EXPECT_NE(results.find(R"(<testsuites tests="1" failures="0")"), std::string::npos) << results;
  EXPECT_NE(results.find(R"(result="completed")"), std::string::npos) << results;
}

const BinLayout binLayouts[] = {
    {"no bin", {}, L"Trash"},
    {"a bin without room for files", {L"Trash", L"Trash\\info"}, L"Trash\\files"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, RecycleBin, testing::ValuesIn(binLayouts), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST_F(LibraryFolderTest, AFileWhereTheFolderShouldBeIsNoFolder) {
  const std::wstring file = temp.Path() + L"\\不是文件夹";
  Write(file, "");
  LibraryFolder blocked{file, files};
  EXPECT_FALSE(blocked.MakeFolder());
  EXPECT_TRUE(blocked.List().empty());
  EXPECT_EQ(blocked.WriteWhole("剑.ini", ItemFileText(Bow()), true), Replacement::NotWritten);
  EXPECT_EQ(Bytes(file), "");
}

// As a Chinese user sorts them, whatever the system's locale: Latin and digits first, Han by reading.
TEST(LibraryNames, SortAsOnASimplifiedChineseSystem) {
  Win32Files files;
  LibraryFolder folder{L"C:\\", files};
  const std::vector<std::string> order = {"10", "9", "Bow", "阿", "安", "八", "屠龙刀", "张", "中"};
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    EXPECT_LT(folder.SortKey(order[i]), folder.SortKey(order[i + 1])) << order[i] << " " << order[i + 1];
  EXPECT_EQ(folder.SortKey("中"), folder.SortKey("中"));
}

}  // namespace
