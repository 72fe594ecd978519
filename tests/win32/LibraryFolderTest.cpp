// The library's folder on real files: what the profile functions make of the files the editor writes and
// of files that are no item, in whatever code page the system uses.
#include "app/win32/LibraryFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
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

// A library in a folder of its own whose path holds Chinese too.
struct LibraryFolderTest : testing::Test {
  LibraryFolderTest() { folder.MakeFolder(); }
  std::wstring Path(const std::string& name) const { return path + L"\\" + Wide(name); }

  TempFolder temp;
  std::wstring path = temp.Path() + L"\\修改器 物品库";
  LibraryFolder folder{path};
};

TEST_F(LibraryFolderTest, AnItemWithAChineseNameReadsBackThroughTheProfileFunctions) {
  ASSERT_TRUE(folder.WriteWhole("落日长弓.ini", ItemFileText(Bow())));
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
  ASSERT_TRUE(folder.WriteWhole("好.ini", ItemFileText(Bow())));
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
  EXPECT_FALSE(folder.WriteWhole("甲.ini", ItemFileText(Bow())));
  CloseHandle(held);
  EXPECT_EQ(Bytes(Path("甲.ini")), old);
  // A folder where the file should be cannot be replaced either.
  CreateDirectoryW(Path("夹.ini").c_str(), nullptr);
  EXPECT_FALSE(folder.WriteWhole("夹.ini", ItemFileText(Bow())));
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
  EXPECT_TRUE(folder.Recycle("刀.ini"));
  EXPECT_FALSE(folder.Find("刀.ini"));
  EXPECT_FALSE(folder.Recycle("刀.ini"));
}

TEST_F(LibraryFolderTest, AFileWhereTheFolderShouldBeIsNoFolder) {
  const std::wstring file = temp.Path() + L"\\不是文件夹";
  Write(file, "");
  LibraryFolder blocked{file};
  EXPECT_FALSE(blocked.MakeFolder());
  EXPECT_TRUE(blocked.List().empty());
  EXPECT_FALSE(blocked.WriteWhole("剑.ini", ItemFileText(Bow())));
  EXPECT_EQ(Bytes(file), "");
}

// As a Chinese user sorts them, whatever the system's locale: Latin and digits first, Han by reading.
TEST(LibraryNames, SortAsOnASimplifiedChineseSystem) {
  LibraryFolder folder{L"C:\\"};
  const std::vector<std::string> order = {"10", "9", "Bow", "阿", "安", "八", "屠龙刀", "张", "中"};
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    EXPECT_LT(folder.SortKey(order[i]), folder.SortKey(order[i + 1])) << order[i] << " " << order[i + 1];
  EXPECT_EQ(folder.SortKey("中"), folder.SortKey("中"));
}

}  // namespace
