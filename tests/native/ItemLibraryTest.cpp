/*
 * Drives the item library through its commands, with fakes for its folder, window, clipboard and
 * dialogs around an editor that has read an item. A test queues the names to type and the answers
 * to give, calls a command, and then compares the messages, the files and the rows. The queues are
 * used up in order, so a script must follow the exact order in which the library asks. Storing
 * takes the item from the form, and applying puts a file's values into the form; neither writes to
 * the game, which is left to a later save. The library reads the selected file anew for each
 * command, so tests change files between listing and pressing.
 */
#include "library/ItemLibrary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "base/MessageText.h"
#include "base/RunTimeError.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeLibrary.h"
#include "item/AttrEntry.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "library/ItemFile.h"
#include "library/LibraryMessages.h"

namespace {

// An item of the shape with every field it has set to a value that no read shows: 5000 + the field's id,
// the last entry of its list for a list.
StoredItem Stored(std::int32_t kind, std::int32_t weaponClass = 0) {
  StoredItem stored{{kind, weaponClass, {}}, "2026-12-24 08:00:00"};
  for (const ItemField& field : ItemFields()) {
    if (!FieldOffset(field, stored.item.Shape())) continue;
    const auto bounds = BoundsOf(field);
    // The list fields differ from a read too: the ranged fixture has colour 1, arrow head 2,
    // pattern 7 and pierce 1, while the last entries are 3, 3, 8 and 2.
    stored.item[field] = bounds ? bounds->highest : 5000 + field.id;
  }
  return stored;
}

ItemGame GameWith(std::int32_t kind, std::int32_t weaponClass) {
  // A fresh record holds 100000 plus the offset in its arrow words, which no arrow list contains.
  // The ranged fixture replaces them with values that the lists have.
  if (kind == Weapon && IsRanged(weaponClass)) return ItemGame::RangedWeapon(weaponClass);
  ItemGame game(kind);
  if (kind == Weapon) game.Set(WeaponClassOffset, weaponClass);
  return game;
}

// The editor with an item of that kind read, the library's folder and its window open.
struct LibraryTest : testing::Test {
  explicit LibraryTest(std::int32_t kind = Weapon, std::int32_t weaponClass = 5)
      : s(GameWith(kind, weaponClass), ItemSession::AfterRead{}) {}

  void Open() {
    library.Open();
    // Drops what opening drew, so that later counts of drawing belong to the command under test.
    s.form.ForgetDrawing();
  }
  void Select(int row) {
    // Sets the row and then tells the library, as a click would. The second step is what brings
    // the buttons up to date.
    window.selected = row;
    library.SelectionChanged();
  }
  void Put(const std::string& name, const StoredItem& item) { folder.Put(name + ".ini", ItemFileText(item)); }
  // The item the file holds now.
  StoredItem FileItem(const std::string& fileName) {
    // The file must exist, since the result of Find is used unchecked.
    const ItemFileRead read = ReadItemFile(folder, *folder.Find(fileName));
    EXPECT_TRUE(std::holds_alternative<StoredItem>(read)) << fileName;
    // Gives back an empty item when the file does not read, so that the test goes on to report its
    // other checks instead of ending in an exception from std::get.
    return std::holds_alternative<StoredItem>(read) ? std::get<StoredItem>(read) : StoredItem{};
  }
  // Holds the messages since the last clearing, so a test that checks the whole list in a loop
  // must clear them first.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : s.dialogs.messages) texts.push_back(message.text);
    return texts;
  }

  ItemSession s;
  FakeLibraryPlatform folder;
  FakeLibraryWindow window;
  FakeClipboard clipboard;
  // Declared last because it works on the members above: they are built before it and destroyed
  // after it.
  ItemLibrary library{folder, window, s.form, s.state, s.dialogs, clipboard};
};

// Storing

TEST_F(LibraryTest, StoringKeepsTheItemAsTheWindowShowsItEditsIncluded) {
  s.form.SetText(txtItemNum(3), "77");
  s.form.SetListText(Control::lstItem, 5, AttrEntry(5, "-9"));
  s.form.SetListIndex(Control::cbItemColor, 2);
  Open();
  s.dialogs.typed = {"屠龙刀"};
  library.Store();

  ASSERT_EQ(s.dialogs.inputs.size(), 1u);
  EXPECT_EQ(s.dialogs.inputs[0].prompt, StorePrompt);
  EXPECT_EQ(s.dialogs.inputs[0].caption, StoreCaption);
  // The suggested name joins kind, colour and time. The time has hyphens where the stored one
  // below has colons, since Windows does not allow a colon in a file name.
  EXPECT_EQ(s.dialogs.inputs[0].defaultText, "武器 金色 2026-12-25 10-30-05");
  const StoredItem stored = FileItem("屠龙刀.ini");
  EXPECT_EQ(stored.item.kind, Weapon);
  EXPECT_EQ(stored.item.weaponClass, 5);
  EXPECT_EQ(stored.storedAt, "2026-12-25 10:30:05");
  // Begins with what the game held and lays the three edits over it, so a field that was not
  // edited but changed on its way to the file would show.
  FieldValues expected = s.state.asRead.values;
  expected[FieldsOf(FieldGroup::BaseStat)[3].id] = 77;
  expected[FieldsOf(FieldGroup::Attr)[5].id] = -9;
  expected[ColourField().id] = 2;
  EXPECT_EQ(stored.item.values, expected);
  EXPECT_EQ(window.rows, (std::vector<LibraryRow>{{"屠龙刀", "武器", "金色", "2026-12-25 10:30:05"}}));
  EXPECT_EQ(window.selected, 0);
  EXPECT_EQ(window.status, "共有1件物品");
  EXPECT_TRUE(s.dialogs.messages.empty());
  // The edits went into the file and were not written to the game.
  EXPECT_EQ(s.game.memory.Of(FakeGameMemory::Op::WriteLong).size(), 0u);
}

TEST_F(LibraryTest, AValueThatDoesNotConvertStoresNothingAndNamesItsField) {
  s.form.SetText(txtItemNum(0), "abc");
  Open();
  library.Store();
  EXPECT_EQ(Texts(), std::vector<std::string>{"攻击:类型不匹配,物品没有存入物品库!"});
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  // The values are checked before a name is asked for, so the player does not type a name for an
  // item that cannot be stored.
  EXPECT_TRUE(s.dialogs.inputs.empty());
  EXPECT_TRUE(folder.files.empty());
}

// A bad name is refused and asked for again with what was typed; a taken one is replaced only on Yes.
TEST_F(LibraryTest, ANameIsAskedForUntilItIsGoodAndATakenOneIsReplacedOnlyOnYes) {
  Put("旧剑", Stored(Armour));
  folder.Put("夹.ini", "");
  folder.files["夹.ini"].folder = true;
  Open();
  // Four names meet four messages in turn: CON is a device name, the second is the name of a
  // folder, and the last is taken, answered first with No and then with Yes.
  s.dialogs.typed = {"CON", "夹", "旧剑", "旧剑"};
  s.dialogs.answers = {true, true, false, true};  // OK to the two refusals, No and then Yes
  library.Store();

  EXPECT_EQ(Texts(),
            (std::vector<std::string>{std::string(DeviceNameText),
                                      "物品库文件夹中已有一个名为“夹.ini”的文件夹,请换一个名称!",
                                      "物品库中已有“旧剑”,要替换它吗?", "物品库中已有“旧剑”,要替换它吗?"}));
  EXPECT_EQ(s.dialogs.messages[2].style, MessageStyle::QuestionNoDefault);
  ASSERT_EQ(s.dialogs.inputs.size(), 4u);
  // A refused name comes back as the default text, so that it can be corrected rather than typed
  // again.
  EXPECT_EQ(s.dialogs.inputs[1].defaultText, "CON");
  EXPECT_EQ(s.dialogs.inputs[3].defaultText, "旧剑");
  // The file held armour before; a weapon in it shows that the Yes really replaced it.
  EXPECT_EQ(FileItem("旧剑.ini").item.kind, Weapon);
  EXPECT_EQ(window.Names(), std::vector<std::string>{"旧剑"});
}

TEST_F(LibraryTest, NoAnswerAndNoFolderStoreNothing) {
  Put("旧剑", Stored(Armour));
  // A copy to compare with, as folder.files itself is what the commands would change.
  const auto before = folder.files;
  Open();
  s.dialogs.typed = {"旧剑"};
  s.dialogs.answers = {false};
  library.Store();  // No to the replacement, then Cancel
  library.Store();  // Cancel at once
  // The first store asks twice, for the name and again after the No; the second asks once. With no
  // typed text left, the dialog counts as cancelled.
  EXPECT_EQ(s.dialogs.inputs.size(), 3u);
  EXPECT_EQ(folder.files, before);

  // Neither there nor possible to make, which is told as a fault of the folder and not of the
  // name.
  folder.folderMade = false;
  folder.folderMakeable = false;
  s.dialogs.typed = {"新剑"};
  library.Store();
  EXPECT_EQ(Texts().back(),
            "无法建立物品库文件夹“物品库”,请检查修改器所在的文件夹是否只读,或其中已有同名的文件!");

  folder.folderMakeable = true;
  // The player has agreed to the replacement, yet the write fails. The old file must then still be
  // whole, which the last comparison checks.
  folder.refuseWrites = true;
  s.dialogs.typed = {"旧剑"};
  s.dialogs.answers = {true};
  library.Store();
  EXPECT_EQ(
      Texts().back(),
      "无法写入物品文件“旧剑.ini”,请检查物品库文件夹是否只读,或文件是否被其他程序占用!物品没有存入物品库!");
  EXPECT_EQ(folder.files, before);
}

// An empty OK is a name that breaks a rule, told and asked again; Cancel ends the asking.
TEST_F(LibraryTest, AnEmptyNameIsRefusedAndOnlyCancelStopsTheAsking) {
  Open();
  // The empty string is OK pressed on an empty box; nullopt is Cancel.
  s.dialogs.typed = {"", std::nullopt};
  library.Store();
  EXPECT_EQ(Texts(), std::vector<std::string>{"名称不能为空!"});
  EXPECT_EQ(s.dialogs.inputs.size(), 2u);
  EXPECT_EQ(s.dialogs.inputs[1].defaultText, "");
  EXPECT_TRUE(folder.files.empty());
}

// Another editor makes the file between the question and the write: its file is never replaced unasked.
TEST_F(LibraryTest, AFileMadeMeanwhileIsReplacedOnlyWhenThePlayerSaysSo) {
  Open();
  const std::string theirs = ItemFileText(Stored(Armour));
  // The order of the two rounds matters: LastNamed stays from one store to the next, so it can be
  // expected empty only in the round before a store has succeeded.
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    folder.files.clear();
    s.dialogs.messages.clear();
    s.dialogs.inputs.clear();
    // Runs after the library has found the name free and just before it writes, which is the
    // moment when another program could take the name.
    folder.beforeWrite = [&] { folder.Put("宝剑.ini", theirs); };
    s.dialogs.typed = {"宝剑", "宝剑"};
    s.dialogs.answers = {replace};
    library.Store();  // No: then Cancel

    EXPECT_EQ(Texts(), std::vector<std::string>{"物品库中已有“宝剑”,要替换它吗?"});
    // The write that meets the file leads back to the name box, and the same name then brings the
    // question. With Yes that makes two inputs; with No a third one follows and is cancelled.
    ASSERT_EQ(s.dialogs.inputs.size(), replace ? 2u : 3u);
    EXPECT_EQ(s.dialogs.inputs[1].defaultText, "宝剑");
    EXPECT_EQ(FileItem("宝剑.ini").item.kind, replace ? Weapon : Armour);
    EXPECT_EQ(library.LastNamed(), replace ? "宝剑" : "");
  }
}

// The folder's path and the name together must fit what Windows takes; a name cannot help a folder too
// deep.
TEST_F(LibraryTest, APathTooLongIsToldAsSuch) {
  Open();
  // Makes the first name too long and leaves room for the second, so the store succeeds at the
  // second try.
  folder.longestFileName = 10;
  s.dialogs.typed = {"很长的名字啊", "短"};
  library.Store();
  EXPECT_EQ(Texts(), std::vector<std::string>{"名称“很长的名字啊”加上物品库文件夹的路径太长,"
                                              "请换一个短一些的名称,或把修改器放到路径较短的文件夹中!"});
  EXPECT_TRUE(folder.files.count("短.ini"));

  s.dialogs.messages.clear();
  folder.folderPathTooLong = true;
  folder.folderMade = false;
  folder.folderMakeable = false;
  s.dialogs.typed = {"宝剑"};
  library.Rename();
  library.OpenFolder();
  const std::string folderTooLong =
      "物品库文件夹“物品库”的路径太长,无法在其中存放物品,请把修改器放到路径较短的文件夹中!";
  EXPECT_EQ(Texts(), (std::vector<std::string>{folderTooLong, folderTooLong}));
  // Two inputs belong to the store above and one to the rename. The rename does not ask again, and
  // opening the folder asks for no name.
  EXPECT_EQ(s.dialogs.inputs.size(), 3u);
  EXPECT_EQ(folder.folderOpenings, 0);
}

// Applying, from every kind onto every kind

struct ApplyCase {
  const char* name;
  std::int32_t storedKind, storedClass, shownKind, shownClass;
  // The number of fields that both shapes have. A bow and a sword share 1 colour, 23 base stats
  // and 47 attributes, which makes 71; armour and a ring share the colour and the attributes,
  // which makes 48.
  int filled;
  std::string notice;
  friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

// The long notice appears when the shapes differ. It gives the classes only when both items are
// weapons, since the kind alone would not tell those two apart: bow onto sword names classes 4 and
// 1, bow onto ring names none.
const ApplyCase applies[] = {
    {"bow onto bow", Weapon, 4, Weapon, 5, 75, "套用成功完成!已填入75项数值,请按“保存”写入游戏!"},
    {"sword onto sword", Weapon, 1, Weapon, 2, 71, "套用成功完成!已填入71项数值,请按“保存”写入游戏!"},
    {"armour onto armour", Armour, 0, Armour, 0, 71, "套用成功完成!已填入71项数值,请按“保存”写入游戏!"},
    {"ring onto ring", Accessory, 0, Accessory, 0, 48, "套用成功完成!已填入48项数值,请按“保存”写入游戏!"},
    {"bow onto sword", Weapon, 4, Weapon, 1, 71,
     "“物品”是武器(类别4),窗口中的物品是武器(类别1),只填入了颜色,基本属性,附加属性,共71项数值,"
     "其余数值保持不变!"
     "请按“保存”写入游戏!"},
    {"sword onto bow", Weapon, 1, Weapon, 5, 71,
     "“物品”是武器(类别1),窗口中的物品是武器(类别5),只填入了颜色,基本属性,附加属性,共71项数值,"
     "其余数值保持不变!"
     "请按“保存”写入游戏!"},
    {"armour onto bow", Armour, 0, Weapon, 5, 71,
     "“物品”是防具,窗口中的物品是武器,只填入了颜色,基本属性,附加属性,共71项数值,其余数值保持不变!"
     "请按“保存”写入游戏!"},
    {"bow onto ring", Weapon, 4, Accessory, 0, 48,
     "“物品”是武器,窗口中的物品是饰品,只填入了颜色,附加属性,共48项数值,其余数值保持不变!请按“保存”写入游戏!"},
    {"ring onto armour", Accessory, 0, Armour, 0, 48,
     "“物品”是饰品,窗口中的物品是防具,只填入了颜色,附加属性,共48项数值,其余数值保持不变!请按“保存”写入游戏!"},
    {"medicine onto sword", Medicine, 0, Weapon, 2, 1,
     "“物品”是药品,窗口中的物品是武器,只填入了颜色,共1项数值,其余数值保持不变!请按“保存”写入游戏!"},
    {"sword onto medicine", Weapon, 2, Medicine, 0, 1,
     "“物品”是武器,窗口中的物品是药品,只填入了颜色,共1项数值,其余数值保持不变!请按“保存”写入游戏!"},
};

class ApplyTest : public testing::TestWithParam<ApplyCase> {};

// What both items have is filled, all else stays as read, the kind and the class on show never change,
// and the game is not touched.
TEST_P(ApplyTest, FillsWhatBothItemsHaveAndLeavesTheRest) {
  const ApplyCase& c = GetParam();
  ItemSession s(GameWith(c.shownKind, c.shownClass), ItemSession::AfterRead{});
  FakeLibraryPlatform folder;
  FakeLibraryWindow window;
  FakeClipboard clipboard;
  const StoredItem item = Stored(c.storedKind, c.storedClass);
  folder.Put("物品.ini", ItemFileText(item));
  ItemLibrary library{folder, window, s.form, s.state, s.dialogs, clipboard};
  library.Open();
  window.selected = 0;
  // A copy, because the test must show that applying leaves the values read alone.
  const ItemState before = s.state;
  const std::string kindCaption = s.form.Text(Label1(0));
  s.form.ForgetDrawing();
  library.Apply(ApplyScope::WholeItem);

  int filled = 0;
  for (const ItemField& field : ItemFields()) {
    // A field without a value read is one that the item on show lacks; the file may have it, but
    // there is no place to fill it in.
    if (!s.state.asRead[field]) continue;
    const bool both = FieldOffset(field, item.item.Shape()).has_value();
    // The stored value where the stored item has the field, otherwise the value read. Stored
    // values differ from those read, so a field left out by mistake is noticed.
    const std::int32_t expected = both ? *item.item[field] : *s.state.asRead[field];
    EXPECT_EQ(s.Shown().item[field], expected) << FieldKey(field);
    filled += both;
  }
  EXPECT_EQ(filled, c.filled);
  EXPECT_EQ(s.form.Text(Label1(0)), kindCaption);
  // The values read remain the measure for what has changed. If applying moved them, the filled
  // values would not be marked as edits.
  EXPECT_EQ(s.state.asRead, before.asRead);
  // The notice waits for the library to close.
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_EQ(library.AppliedNotice(), c.notice);
  EXPECT_TRUE(window.closed);
  // The fields are filled without drawing each one, and the window is drawn once at the end.
  EXPECT_TRUE(s.form.drawnChanges.empty());
  EXPECT_EQ(s.form.windowDraws, 1);
  EXPECT_TRUE(s.game.memory.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ApplyTest, testing::ValuesIn(applies), CaseName());

TEST_F(LibraryTest, KeysMissingFromTheFileLeaveTheirFieldsAndTheNoticeCountsThem) {
  // Kind and WeaponClass are no fields, so the file has four values: colour, one base stat, one
  // attribute and the arrow speed. The shown bow has 75 fields, which leaves 75 - 4 = 71
  // unchanged. Class 4 against the shown class 5 is no difference of shape, as both are ranged.
  folder.Put("手写.ini",
             "[Item]\r\nKind=0\r\nWeaponClass=4\r\nColor=3\r\nBaseStat0=1\r\nAttr0=2\r\nArrowSpeed=9\r\n");
  Open();
  Select(0);
  library.Apply(ApplyScope::WholeItem);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(library.AppliedNotice(),
            "物品文件中只有4项数值,已填入这4项,其余71项数值保持不变!请按“保存”写入游戏!");
  EXPECT_EQ(s.Shown().item[ColourField()], 3);
  EXPECT_EQ(s.Shown().item[FieldsOf(ItemPart::Arrows)[2]], 9);
  EXPECT_EQ(s.Shown().item[FieldsOf(FieldGroup::BaseStat)[1]],
            *s.state.asRead[FieldsOf(FieldGroup::BaseStat)[1]]);
  EXPECT_EQ(s.Shown().item[FieldsOf(FieldGroup::Attr)[1]], *s.state.asRead[FieldsOf(FieldGroup::Attr)[1]]);
}

// The file is read again at the press: one that has changed or gone since it was listed fills nothing.
TEST_F(LibraryTest, AFileThatWentBadSinceTheListingFillsNothingAndSaysWhy) {
  struct Spoil {
    // The line that spoils the file. An empty text also leaves out the [Item] heading, and null
    // means that the file is gone.
    const char* file;
    std::string expected;
  };
  for (const Spoil& spoil :
       {Spoil{"Attr5=abc", "物品文件“剑.ini”中的“Attr5”:类型不匹配,没有填入任何数值!"},
        Spoil{"BaseStat2=99999999999", "物品文件“剑.ini”中的“BaseStat2”:溢出,没有填入任何数值!"},
        Spoil{"Version=3",
              "物品文件“剑.ini”是新版修改器存入的(版本3),这个版本的修改器无法读取!没有填入任何数值!"},
        Spoil{"", "“剑.ini”不是物品库的物品文件,其中没有[Item]一节或没有Kind项!没有填入任何数值!"},
        Spoil{nullptr, "物品文件“剑.ini”已不在物品库中,没有填入任何数值!"}}) {
    SCOPED_TRACE(spoil.expected);
    Put("剑", Stored(Weapon, 5));
    Open();
    Select(0);
    // Done after the listing, so the row is still selected while the file behind it is another one
    // or none.
    folder.files.erase("剑.ini");
    if (spoil.file)
      folder.Put("剑.ini", std::string(*spoil.file ? "[Item]\r\nKind=0\r\n" : "Kind=0\r\n") + spoil.file);
    const FormSnapshot shown = Snapshot(s.form);
    s.dialogs.messages.clear();
    library.Apply(ApplyScope::WholeItem);
    EXPECT_EQ(Texts(), std::vector<std::string>{spoil.expected});
    EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
    // A value that fails late in the file must not leave the earlier ones filled in, so the whole
    // window is compared.
    EXPECT_EQ(Snapshot(s.form), shown);
    EXPECT_FALSE(window.closed);
    EXPECT_FALSE(library.AppliedNotice());
    // The failed apply lists the folder again, and the spoiled file is no longer a row.
    EXPECT_TRUE(window.rows.empty());
  }
}

TEST_F(LibraryTest, AHeldFileFillsNothing) {
  Put("剑", Stored(Weapon, 5));
  Open();
  Select(0);
  // Locked only after the listing; a file locked earlier would not have become a row to select.
  folder.files["剑.ini"].locked = true;
  library.Apply(ApplyScope::WholeItem);
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "无法读取物品文件“剑.ini”,请检查它是否被其他程序占用!没有填入任何数值!"});
  EXPECT_FALSE(window.closed);
}

// The item on show is a ring, which has a colour and attributes but no base stats or arrows.
struct AttrsOnlyTest : LibraryTest {
  AttrsOnlyTest() : LibraryTest(Accessory, 0) {}
};

TEST_F(AttrsOnlyTest, OnlyTheAttributesAreFilledAsATemplateLoadFillsThem) {
  const StoredItem bow = Stored(Weapon, 4);
  Put("弓", bow);
  Open();
  Select(0);
  EXPECT_TRUE(window.Enabled(LibraryButton::ApplyAttrs));
  library.Apply(ApplyScope::AttrsOnly);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(library.AppliedNotice(), AttrsAppliedText);
  // The bow also holds base stats and arrow values; applying attributes alone must pass over them
  // without a word about what was left out.
  for (const ItemField& field : FieldsOf(FieldGroup::Attr))
    EXPECT_EQ(s.Shown().item[field], *bow.item[field]) << FieldKey(field);
  // Both items have a colour, the bow's being 3 and the ring's 1, so an apply of the whole item
  // would have changed it.
  EXPECT_EQ(s.Shown().item[ColourField()], *s.state.asRead[ColourField()]);
  EXPECT_TRUE(window.closed);
}

TEST_F(AttrsOnlyTest, APartOfTheAttributesIsCountedAndAnItemWithoutAnyIsRefused) {
  folder.Put("半.ini", "[Item]\r\nKind=1\r\nColor=2\r\nAttr0=7\r\nAttr46=8\r\n");
  Put("药", Stored(Medicine));
  folder.nameOrder = false;  // 半 before 药 in byte order
  Open();
  Select(1);
  // Medicine has no attributes but does have a colour, so one button is off while the other stays
  // on.
  EXPECT_FALSE(window.Enabled(LibraryButton::ApplyAttrs));
  EXPECT_TRUE(window.Enabled(LibraryButton::Apply));
  // The command is called in spite of the greyed button: it checks the item itself and refuses.
  library.Apply(ApplyScope::AttrsOnly);
  EXPECT_EQ(Texts(), std::vector<std::string>{"“药”是药品,没有附加属性可以套用!"});
  EXPECT_FALSE(library.AppliedNotice());
  Select(0);
  library.Apply(ApplyScope::AttrsOnly);
  EXPECT_EQ(Texts().size(), 1u);
  // Colour=2 in the file does not count here. Two of the 47 attributes are there, so 47 - 2 = 45
  // stay as they were.
  EXPECT_EQ(library.AppliedNotice(),
            "物品文件中只有2项属性,已读取这2项,其余45项属性保持不变!请按“保存”写入游戏!");
  EXPECT_EQ(s.form.ListText(Control::lstItem, 46), AttrEntry(46, "8"));
  EXPECT_EQ(s.Shown().item[ColourField()], *s.state.asRead[ColourField()]);
}

// Listing

TEST_F(LibraryTest, FilesThatAreNoItemAreCountedTheFirstNamedAndNoneIsChanged) {
  Put("好", Stored(Armour));
  folder.Put("空.ini", "");
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  folder.Put("二进制.ini", std::string("\xFF\xFE\x00\x01\x02[\x03", 8));
  folder.Put("大.ini", ItemFileText(Stored(Armour)));
  folder.files["大.ini"].size = 70000;
  folder.Put("无节.ini", "Kind=0\r\n");
  folder.Put("坏值.ini", "[Item]\r\nKind=0\r\nAttr1=x\r\n");
  folder.Put("锁.ini", ItemFileText(Stored(Armour)));
  folder.files["锁.ini"].locked = true;
  folder.Put("夹.ini", "");
  folder.files["夹.ini"].folder = true;
  folder.Put("说明.txt", "");
  folder.Put("好.~00", "");  // the copy of a write that was cut off
  folder.nameOrder = false;
  const auto before = folder.files;
  Open();
  EXPECT_EQ(window.Names(), std::vector<std::string>{"好"});
  // The seven are the folder and the six .ini files that are empty, binary, too large, without a
  // section, with a bad value or locked. The .txt file and the .~00 copy do not end in .ini and
  // are not counted.
  EXPECT_EQ(window.status, "共有1件物品,另有7个文件无法读取,第一个是“二进制.ini”");
  // Listing only reads; an unreadable file is left as it is, since it may belong to something
  // else.
  EXPECT_EQ(folder.files, before);
  EXPECT_EQ(window.fills, 1);
}

// The keyboard starts from a row: the first, or the one asked for, whatever the case of its name.
TEST_F(LibraryTest, RowsComeInThePlatformsOrderOfNamesAndTheFirstOrTheOneAskedForIsSelected) {
  for (const char* name : {"阿", "中", "Bow", "安", "10"}) Put(name, Stored(Armour));
  Open();
  EXPECT_EQ(window.Names(), (std::vector<std::string>{"阿", "安", "中", "Bow", "10"}));  // reverse bytes
  EXPECT_EQ(window.selected, 0);
  EXPECT_EQ(window.sortMark, std::make_pair(LibraryColumn::Name, false));
  library.Open("bow");
  EXPECT_EQ(window.selected, 3);
  // A name that is no longer there falls back to the first row instead of leaving none selected.
  library.Open("已删");
  EXPECT_EQ(window.selected, 0);
  folder.files.clear();
  // A library whose folder has not been made yet opens as an empty one, and that is not reported
  // as a fault.
  folder.folderMade = false;
  Open();
  EXPECT_TRUE(window.rows.empty());
  EXPECT_EQ(window.selected, -1);
  EXPECT_EQ(window.status, "共有0件物品");
}

// A click on a header sorts by its column, a second click the other way; the selected row stays selected.
TEST_F(LibraryTest, AHeaderSortsByItsColumnAndASecondClickTurnsItRound) {
  const auto item = [](std::int32_t kind, std::int32_t colour, const char* time) {
    StoredItem stored = Stored(kind);
    stored.item[ColourField()] = colour;
    stored.storedAt = time;
    return stored;
  };
  Put("甲", item(Armour, 2, "2026-12-24 08:00:00"));
  Put("乙", item(Weapon, 0, "2026-12-25 09:00:00"));
  Put("丙", item(Accessory, 1, "2026-12-23 07:00:00"));
  Put("丁", item(Weapon, 3, "2026-12-25 08:59:59"));
  folder.nameOrder = false;  // 丁 丙 乙 甲 in byte order
  Open();
  Select(2);  // 乙
  struct Click {
    LibraryColumn column;
    std::vector<std::string> names;
    bool descending;
  };
  // The first click on another column sorts upwards, a repeated one turns the order round. Two
  // rows are weapons: they follow their names within the kind, and the second click reverses them
  // as well, so the list is mirrored as a whole. The times sort as texts, with 08:59:59 before
  // 09:00:00.
  for (const Click& click : {Click{LibraryColumn::Kind, {"丁", "乙", "甲", "丙"}, false},
                             Click{LibraryColumn::Kind, {"丙", "甲", "乙", "丁"}, true},
                             Click{LibraryColumn::Colour, {"乙", "丙", "甲", "丁"}, false},
                             Click{LibraryColumn::StoredAt, {"丙", "甲", "丁", "乙"}, false},
                             Click{LibraryColumn::StoredAt, {"乙", "丁", "甲", "丙"}, true},
                             Click{LibraryColumn::Name, {"丁", "丙", "乙", "甲"}, false},
                             Click{LibraryColumn::Name, {"甲", "乙", "丙", "丁"}, true}}) {
    library.SortBy(click.column);
    EXPECT_EQ(window.Names(), click.names);
    EXPECT_EQ(window.sortMark, std::make_pair(click.column, click.descending));
    // The selection follows the item and not the row number, as the row of 乙 changes from click to
    // click.
    EXPECT_EQ(window.rows[window.selected].name, "乙");
  }
  // The order holds when the folder is listed again.
  s.dialogs.typed = {"戊"};
  // The list is still sorted by name downwards, so the new row goes between 甲 and 乙 and not to the
  // end.
  library.Store();
  EXPECT_EQ(window.Names(), (std::vector<std::string>{"甲", "戊", "乙", "丙", "丁"}));
  EXPECT_EQ(window.rows[window.selected].name, "戊");
}

TEST_F(LibraryTest, AButtonThatCannotActIsGreyed) {
  Put("药", Stored(Medicine));
  Put("甲", Stored(Armour));
  folder.nameOrder = false;  // 甲 before 药
  using B = LibraryButton;
  auto enabled = [&] {
    std::vector<bool> states;
    for (B b : {B::Store, B::StoreFromClipboard, B::Apply, B::ApplyAttrs, B::Copy, B::Rename, B::Delete,
                B::OpenFolder})
      states.push_back(window.Enabled(b));
    return states;
  };
  Open();
  // Opening selects the first row, which is armour, so nothing is greyed.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true, true, true, true}));
  Select(-1);
  // Without a row, storing, storing from the clipboard and opening the folder remain, as none of
  // them needs a stored item.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, false, false, false, true}));
  Select(0);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true, true, true, true}));
  Select(1);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, true, true, true, true}));
  ShowItemClosed(s.form, s.state);  // as after a save: no item on show
  // Closing the item does not itself reach the library; this call makes it work out the buttons
  // again.
  library.SelectionChanged();
  // What needs an item on show goes off: storing it and both ways of applying. Storing from the
  // clipboard needs none and stays on.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, false, true, true, true, true}));
  // Called in spite of the greyed buttons, both commands return without a message or a question.
  library.Apply(ApplyScope::WholeItem);
  library.Store();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_TRUE(s.dialogs.inputs.empty());
}

// Renaming, deleting, the folder

TEST_F(LibraryTest, RenamingMovesTheFileAndKeepsWhatItHolds) {
  Put("剑", Stored(Weapon, 5));
  Put("甲", Stored(Armour));
  const std::string sword = folder.files["剑.ini"].text;
  Open();
  Select(1);  // 剑, in reverse byte order
  // The first name serves the first rename and ends it. The other three serve the second: a device
  // name, a taken name and a free one.
  s.dialogs.typed = {"剑", "COM3", "甲", "宝剑"};
  s.dialogs.answers = {true, false};  // OK to the refusal, No to the replacement
  library.Rename();                   // the same name: nothing to do
  library.Rename();
  EXPECT_EQ(s.dialogs.inputs[0].defaultText, "剑");
  EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(DeviceNameText), "物品库中已有“甲”,要替换它吗?"}));
  EXPECT_EQ(folder.files["宝剑.ini"].text, sword);
  EXPECT_EQ(folder.files.count("剑.ini"), 0u);
  EXPECT_EQ(window.rows[window.selected].name, "宝剑");

  folder.refuseRenames = true;
  s.dialogs.typed = {"长剑"};
  library.Rename();
  EXPECT_EQ(Texts().back(), "无法把“宝剑”改名为“长剑”,请检查物品库文件夹是否只读,或文件是否被其他程序占用!");
  // A rename that fails leaves the file under its old name with its text unchanged.
  EXPECT_EQ(folder.files["宝剑.ini"].text, sword);
}

TEST_F(LibraryTest, ACaseChangeOfAnyLetterIsNoQuestion) {
  // Full-width and accented letters, whose case a comparison of a to z alone would not match. The
  // library must see that the name found in the folder is the file's own.
  for (const char* name : {"ａｘｅ", "äxt"}) Put(name, Stored(Weapon, 5));
  Open();
  s.dialogs.typed = {"ＡＸＥ"};
  library.Rename();  // the first row, ａｘｅ in reverse byte order
  Select(1);
  s.dialogs.typed = {"ÄXT"};
  library.Rename();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_EQ(window.Names(), (std::vector<std::string>{"ＡＸＥ", "ÄXT"}));
  EXPECT_EQ(window.selected, 1);
  EXPECT_EQ(library.LastNamed(), "ÄXT");
}

TEST_F(LibraryTest, ATakenNameIsReplacedOnYesAndACaseChangeIsNoQuestion) {
  Put("Bow", Stored(Weapon, 5));
  Put("甲", Stored(Armour));
  const std::string bow = folder.files["Bow.ini"].text;
  Open();
  Select(1);  // Bow
  // The folder already has a file of this name when case is ignored, but it is the one being
  // renamed, so there is nothing to replace.
  s.dialogs.typed = {"BOW"};
  library.Rename();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_EQ(window.rows[window.selected].name, "BOW");
  s.dialogs.typed = {"甲"};
  s.dialogs.answers = {true};
  library.Rename();
  EXPECT_EQ(Texts(), std::vector<std::string>{"物品库中已有“甲”,要替换它吗?"});
  // Two files became one: the renamed file took the place of the other, and its old name is gone.
  EXPECT_EQ(folder.files.size(), 1u);
  EXPECT_EQ(folder.files["甲.ini"].text, bow);
}

TEST_F(LibraryTest, DeletingAsksWithNoAsTheDefaultAndRecycles) {
  Put("剑", Stored(Weapon, 5));
  Open();
  Select(0);
  // One answer for each of the three deletes: No keeps the file, the first Yes meets a refusal by
  // the platform, and the second goes through.
  s.dialogs.answers = {false, true, true};
  library.Delete();
  EXPECT_EQ(folder.files.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "确定要删除“剑”吗?它的文件将被移到回收站!");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::QuestionNoDefault);
  folder.refuseRecycling = true;
  library.Delete();
  EXPECT_EQ(Texts().back(), "无法删除“剑”,请检查它是否被其他程序占用!");
  folder.refuseRecycling = false;
  library.Delete();
  EXPECT_EQ(folder.recycled, std::vector<std::string>{"剑.ini"});
  EXPECT_TRUE(window.rows.empty());
  // The last row is gone, so there is nothing left that the button could act on.
  EXPECT_FALSE(window.Enabled(LibraryButton::Delete));
}

// Where the Recycle Bin would not take the file the player decides, No the default and keeping it.
TEST_F(LibraryTest, WithoutARecycleBinTheFileGoesForGoodOnlyOnYes) {
  Put("剑", Stored(Weapon, 5));
  Open();
  folder.recycleBin = false;
  // Two questions for each delete. The first try stops at the second question, and the other gets
  // Yes to both.
  s.dialogs.answers = {true, false, true, true};
  library.Delete();  // Yes, then No to deleting for good
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"确定要删除“剑”吗?它的文件将被移到回收站!",
                                      "“剑”的文件不能移到回收站(它所在的磁盘没有回收站,或回收站放不下它),"
                                      "删除后将无法恢复!确定要永久删除它吗?"}));
  EXPECT_EQ(s.dialogs.messages[1].style, MessageStyle::QuestionNoDefault);
  EXPECT_EQ(folder.files.size(), 1u);
  EXPECT_EQ(window.Names(), std::vector<std::string>{"剑"});
  library.Delete();  // Yes and Yes
  // Kept apart from the recycled files, so the test can tell that the file was deleted for good
  // and not sent to the bin.
  EXPECT_EQ(folder.deleted, std::vector<std::string>{"剑.ini"});
  EXPECT_TRUE(folder.recycled.empty());
  EXPECT_TRUE(window.rows.empty());
}

// After a delete the keyboard goes on from the row that took its place, or the last row.
TEST_F(LibraryTest, AfterADeleteTheNextRowIsSelected) {
  for (const char* name : {"1", "2", "3"}) Put(name, Stored(Armour));
  Open();  // 3 2 1, in reverse byte order
  Select(1);
  library.Delete();
  EXPECT_EQ(window.Names(), (std::vector<std::string>{"3", "1"}));
  // Row 1 was 2 and is now 1. Deleting that leaves no row 1, so the selection moves up to row 0,
  // and after the last delete it is -1.
  EXPECT_EQ(window.selected, 1);
  library.Delete();
  EXPECT_EQ(window.Names(), std::vector<std::string>{"3"});
  EXPECT_EQ(window.selected, 0);
  library.Delete();
  EXPECT_EQ(window.selected, -1);
}

TEST_F(LibraryTest, TheFolderIsMadeBeforeExplorerOpensIt) {
  folder.folderMade = false;
  // With no folder to show, opening stops at a message and Explorer is not started.
  folder.folderMakeable = false;
  library.OpenFolder();
  EXPECT_EQ(folder.folderOpenings, 0);
  EXPECT_EQ(s.dialogs.messages.size(), 1u);
  folder.folderMakeable = true;
  library.OpenFolder();
  EXPECT_TRUE(folder.folderMade);
  EXPECT_EQ(folder.folderOpenings, 1);
}

// Sharing from the library: a stored item onto the clipboard as the text of its file, and the clipboard's
// item into the library under a name asked for.

TEST_F(LibraryTest, CopyPutsTheSelectedItemsFileOnTheClipboard) {
  Put("剑", Stored(Weapon, 5));
  Open();
  Select(0);
  library.Copy();
  EXPECT_TRUE(s.dialogs.messages.empty());
  // The file's text is copied as it stands, so the clipboard holds what another player can store
  // or save as a file.
  EXPECT_EQ(clipboard.text, folder.files["剑.ini"].text);
  clipboard.held = true;
  library.Copy();
  EXPECT_EQ(Texts(), std::vector<std::string>{std::string(ClipboardNotWrittenText)});
  // A file that has gone bad since it was listed is said as an apply says it.
  clipboard.held = false;
  // Colour 9 is past the list, which ends at 3. Copying reads the file as an item first, so a bad
  // one is not passed on.
  folder.Put("剑.ini", "[Item]\r\nKind=0\r\nColor=9\r\n");
  library.Copy();
  EXPECT_EQ(Texts().back(), FillIn(BadValueText, {"剑.ini", "Color", NotInListText}));
}

TEST_F(LibraryTest, AnItemOnTheClipboardIsStoredUnderANameAskedFor) {
  // A line of chat before the section and bare \n line ends are what a copied message may look
  // like; both must be accepted.
  clipboard.text = "朋友发来的:\n[Item]\nKind=1\nBaseStat3=-40\n";
  Open();
  s.dialogs.typed = {"朋友的甲"};
  library.StoreFromClipboard();
  ASSERT_EQ(s.dialogs.inputs.size(), 1u);
  EXPECT_EQ(s.dialogs.inputs[0].prompt, StorePrompt);
  // The item has no colour, so the suggested name leaves it out and goes from the kind straight to
  // the time.
  EXPECT_EQ(s.dialogs.inputs[0].defaultText, "防具 2026-12-25 10-30-05");
  const StoredItem stored = FileItem("朋友的甲.ini");
  EXPECT_EQ(stored.item.kind, Armour);
  // No values but the one given: the item on show, a bow with all its fields, must not fill the
  // gaps.
  FieldValues expected{};
  expected[FieldsOf(FieldGroup::BaseStat)[3].id] = -40;
  EXPECT_EQ(stored.item.values, expected);
  // The clipboard's text has no time, so this is the time at which the item was stored.
  EXPECT_EQ(stored.storedAt, "2026-12-25 10:30:05");
  EXPECT_EQ(window.Names(), std::vector<std::string>{"朋友的甲"});
  EXPECT_EQ(s.game.memory.Of(FakeGameMemory::Op::WriteLong).size(), 0u);
}

TEST_F(LibraryTest, AClipboardWithoutAnItemStoresNothing) {
  Open();
  // Text without an item and an item with a bad value have different messages, and both end with
  // the same sentence that nothing was stored.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"晚上好", std::string(ClipboardNoItemText) + std::string(NotStoredEnding)},
           {"[Item]\nKind=0\nAttr2=abc",
            FillIn(ClipboardBadValueText, {"Attr2", TypeMismatchText}) + std::string(NotStoredEnding)}}) {
    clipboard.text = text;
    s.dialogs.messages.clear();
    library.StoreFromClipboard();
    EXPECT_EQ(Texts(), std::vector<std::string>{message});
  }
  clipboard.held = true;
  s.dialogs.messages.clear();
  library.StoreFromClipboard();
  EXPECT_EQ(Texts(),
            std::vector<std::string>{std::string(ClipboardNotReadText) + std::string(NotStoredEnding)});
  // None of the three failures gets as far as asking for a name, because the clipboard is read and
  // checked first.
  EXPECT_TRUE(s.dialogs.inputs.empty());
  EXPECT_TRUE(folder.files.empty());
}

}  // namespace
