/*
 * Checks the text form of a stored item in both directions. Filled builds an item, ItemFileText
 * writes it, and ReadItemFile gets it back through a fake folder; ParseItemFile is also fed lines
 * directly to reach the faults. A result holds either a StoredItem or an ItemFileFault, so a test
 * asks which one it is before it takes it out. Keys that a file lacks leave their fields without a
 * value, and this is not a fault unless the key is Kind.
 */
#include "library/ItemFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "base/RunTimeError.h"
#include "fakes/FakeLibrary.h"
#include "item/ItemMessages.h"

namespace {

// An item of the shape with every field it has set to a value of its own, within its list for a list.
StoredItem Filled(std::int32_t kind, std::int32_t weaponClass) {
  StoredItem stored{{kind, weaponClass, {}}, "2026-12-25 10:30:05"};
  for (const ItemField& field : ItemFields()) {
    // Fields that the shape lacks stay without a value, so comparing whole items also shows that
    // reading adds none.
    if (!FieldOffset(field, stored.item.Shape())) continue;
    const auto bounds = BoundsOf(field);
    // Numbers alternate in sign to cover both: id 4 gives 4 and id 5 gives -7005. A list field
    // gets its last entry, because a number beyond the list would be refused on reading.
    stored.item[field] = bounds ? bounds->highest : field.id % 2 ? -7000 - field.id : field.id;
  }
  return stored;
}

// Splits a text in which each line, the last included, ends in \r\n. "a\r\nb\r\n" gives a and b,
// and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(ItemFileTest, AFileWrittenForAnItemReadsBackAsThatItemForEveryKind) {
  // Weapon appears twice because the class decides on the arrow fields: class 5 is ranged and has
  // them, class 1 does not.
  for (const auto& [kind, weaponClass] : std::vector<std::pair<int, int>>{
           {Weapon, 5}, {Weapon, 1}, {Armour, 0}, {Accessory, 0}, {Medicine, 0}}) {
    SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(weaponClass));
    const StoredItem item = Filled(kind, weaponClass);
    FakeLibraryPlatform folder;
    folder.Put("物品.ini", ItemFileText(item));
    const ItemFileRead read = ReadItemFile(folder, *folder.Find("物品.ini"));
    // Must stop the test here, since std::get throws when the result holds the fault instead.
    ASSERT_TRUE(std::holds_alternative<StoredItem>(read));
    const auto& back = std::get<StoredItem>(read);
    EXPECT_EQ(back.item, item.item);
    EXPECT_EQ(back.storedAt, item.storedAt);
  }
}

// What a player sees in Notepad: the keys the kind has, nothing else, one per line.
TEST(ItemFileTest, TheFileHoldsTheKeysOfItsKindInTheOrderOfASave) {
  const StoredItem ring = Filled(Accessory, 0);
  const std::vector<std::string> lines = Lines(ItemFileText(ring));
  // Two heading lines, three for version, kind and class, one for the colour, 47 attributes and
  // the time make 54. A ring has no base stats and no arrows, so a key of theirs would raise the
  // count.
  ASSERT_EQ(lines.size(), 2u + 3 + 1 + AttrCount + 1);
  EXPECT_EQ(lines[0], "; Vexmora 物品库: 饰品 桔色");
  EXPECT_EQ(lines[1], "[Item]");
  EXPECT_EQ(lines[2], "Version=1");
  EXPECT_EQ(lines[3], "Kind=2");
  // The class is written for a ring as well, although it tells only weapons apart.
  EXPECT_EQ(lines[4], "WeaponClass=0");
  EXPECT_EQ(lines[5], "Color=3");
  EXPECT_EQ(lines[6], "Attr0=" + std::to_string(*ring.item[FieldsOf(FieldGroup::Attr)[0]]));
  EXPECT_EQ(lines[5 + AttrCount], "Attr46=" + std::to_string(*ring.item[FieldsOf(FieldGroup::Attr)[46]]));
  EXPECT_EQ(lines.back(), "StoredAt=2026-12-25 10:30:05");
  // Parts of one digit are padded to two, which keeps the text the same length and lets times sort
  // as texts.
  EXPECT_EQ(StoredAtText({2027, 1, 2, 3, 4, 5}), "2027-01-02 03:04:05");
}

struct ParseCase {
  const char* name;
  std::vector<std::string> lines;
  ItemFileFault::Kind fault;  // Missing: the file reads as an item
  // The key is expected as the file spells it, so color=4294967296 is reported as color. For a
  // newer version the problem is the version number found.
  std::string key, problem;
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

// The cases separate a file that has no Kind, which is no item, from one whose Kind is there but
// empty, which is an item with a bad value. 4294967296 is 2 to the power of 32, so it overflows
// rather than fails to be a number.
const ParseCase faults[] = {
    {"empty", {}, ItemFileFault::NotAnItem, "", ""},
    {"no kind", {"Color=1", "Attr0=5"}, ItemFileFault::NotAnItem, "", ""},
    {"not a number", {"Kind=0", "Attr5=十"}, ItemFileFault::BadValue, "Attr5", std::string(TypeMismatchText)},
    {"beyond 32 bits",
     {"Kind=0", "color=4294967296"},
     ItemFileFault::BadValue,
     "color",
     std::string(OverflowText)},
    {"empty value", {"Kind=", "Color=1"}, ItemFileFault::BadValue, "Kind", std::string(TypeMismatchText)},
    {"bad version",
     {"Version=v1", "Kind=0"},
     ItemFileFault::BadValue,
     "Version",
     std::string(TypeMismatchText)},
    {"newer version", {"Version=2", "Kind=0"}, ItemFileFault::NewerVersion, "Version", "2"},
    // A list value one past either end of what its list or the check box holds.
    {"colour below its list",
     {"Kind=0", "Color=-2"},
     ItemFileFault::BadValue,
     "Color",
     std::string(NotInListText)},
    {"colour past its list",
     {"Kind=1", "color=4"},
     ItemFileFault::BadValue,
     "color",
     std::string(NotInListText)},
    {"arrow head below its list",
     {"Kind=0", "ArrowHead=-2"},
     ItemFileFault::BadValue,
     "ArrowHead",
     std::string(NotInListText)},
    {"arrow head past its list",
     {"Kind=0", "ArrowHead=4"},
     ItemFileFault::BadValue,
     "ArrowHead",
     std::string(NotInListText)},
    {"arrow pattern below its list",
     {"Kind=0", "ArrowPattern=-2"},
     ItemFileFault::BadValue,
     "ArrowPattern",
     std::string(NotInListText)},
    {"arrow pattern past its list",
     {"Kind=0", "ArrowPattern=9"},
     ItemFileFault::BadValue,
     "ArrowPattern",
     std::string(NotInListText)},
    {"pierce below the check box",
     {"Kind=0", "ArrowPierce=-1"},
     ItemFileFault::BadValue,
     "ArrowPierce",
     std::string(NotInListText)},
    {"pierce past the check box",
     {"Kind=0", "ArrowPierce=3"},
     ItemFileFault::BadValue,
     "ArrowPierce",
     std::string(NotInListText)},
    // The ends themselves are values the window can show.
    {"list values at their ends",
     {"Kind=0", "Color=-1", "ArrowHead=3", "ArrowPattern=8", "ArrowPierce=2"},
     ItemFileFault::Missing,
     "",
     ""},
    {"list values at their other ends",
     {"Kind=0", "Color=3", "ArrowHead=-1", "ArrowPattern=-1", "ArrowPierce=0"},
     ItemFileFault::Missing,
     "",
     ""},
};

class ItemFileFaultTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ItemFileFaultTest, AFileThatIsNoItemSaysWhy) {
  // The lines carry no [Item] heading: the parser takes what stands inside the section.
  const ItemFileRead read = ParseItemFile(GetParam().lines);
  if (GetParam().fault == ItemFileFault::Missing) {
    EXPECT_TRUE(std::holds_alternative<StoredItem>(read));
    return;
  }
  ASSERT_TRUE(std::holds_alternative<ItemFileFault>(read));
  const auto& fault = std::get<ItemFileFault>(read);
  EXPECT_EQ(fault.kind, GetParam().fault);
  EXPECT_EQ(fault.key, GetParam().key);
  EXPECT_EQ(fault.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Files, ItemFileFaultTest, testing::ValuesIn(faults), CaseName());

// Written by hand: keys in any case and order, blanks, comments, a key twice, keys of no field.
TEST(ItemFileTest, AHandWrittenFileReadsAsTheProfileFunctionsWouldReadIt) {
  // Kind is found in spite of its case and blanks. Of the two keys for attribute 3 the first wins,
  // so -12 stays and 99 is dropped. &H10 is hexadecimal for 16. Colour is not the key Color, and x
  // has no equals sign; both are passed over without a fault.
  const ItemFileRead read = ParseItemFile({"; 我的剑", " KIND = 0 ", "attr3=\t-12", "Attr3=99",
                                           "BaseStat22=&H10", "Colour=3", "Note=送给朋友", "x"});
  ASSERT_TRUE(std::holds_alternative<StoredItem>(read));
  const auto& stored = std::get<StoredItem>(read);
  EXPECT_EQ(stored.item.kind, Weapon);
  // The file names no class, and a missing class reads as 0.
  EXPECT_EQ(stored.item.weaponClass, 0);
  // Starts with no values, so the comparison also fails if Colour=3 had set the colour.
  FieldValues expected{};
  expected[FieldsOf(FieldGroup::Attr)[3].id] = -12;
  expected[FieldsOf(FieldGroup::BaseStat)[22].id] = 16;
  EXPECT_EQ(stored.item.values, expected);
  EXPECT_EQ(stored.storedAt, "");
}

TEST(ItemFileTest, FoldersAndLargeOrHeldFilesAreNotRead) {
  FakeLibraryPlatform folder;
  folder.Put("夹.ini", "");
  folder.files["夹.ini"].folder = true;
  folder.Put("大.ini", ItemFileText(Filled(Weapon, 1)));
  // Only the reported size is raised, and the text stays a good item. The refusal can therefore
  // come from the size alone.
  folder.files["大.ini"].size = ItemFileSizeLimit + 1;
  folder.Put("锁.ini", ItemFileText(Filled(Weapon, 1)));
  folder.files["锁.ini"].locked = true;
  folder.Put("刚好.ini", ItemFileText(Filled(Weapon, 1)));
  // Exactly the limit still reads; one byte more, as above, does not.
  folder.files["刚好.ini"].size = ItemFileSizeLimit;
  // Missing stands for a file that reads as an item, as it does in the table of parse cases.
  auto faultOf = [&](const char* name) {
    const ItemFileRead read = ReadItemFile(folder, *folder.Find(name));
    return std::holds_alternative<ItemFileFault>(read) ? std::get<ItemFileFault>(read).kind
                                                       : ItemFileFault::Missing;
  };
  EXPECT_EQ(faultOf("夹.ini"), ItemFileFault::NotAnItem);
  EXPECT_EQ(faultOf("大.ini"), ItemFileFault::TooLarge);
  EXPECT_EQ(faultOf("锁.ini"), ItemFileFault::Unopenable);
  EXPECT_EQ(faultOf("刚好.ini"), ItemFileFault::Missing);
  // Two reads for four files: the folder and the file that is too large are turned away before
  // their section is asked for.
  EXPECT_EQ(folder.sectionReads, 2);
}

}  // namespace
