#include "item/UndoSave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "item/AttrEntry.h"

namespace {

using Op = FakeGameMemory::Op;

constexpr std::uint32_t OtherRecordAt = 0x00B42000;
constexpr std::int32_t DurabilityOffset = BaseStatOffset + 4 * DurabilitySlot;  // 耐久
constexpr std::int32_t Attr3Offset = WeaponAttrStart + 12 * 3;

std::vector<std::uint8_t> RecordBytes(const FakeGameMemory& memory, std::uint32_t pointer) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t offset = 0; offset < std::uint32_t(ItemRecordSize); ++offset)
    bytes.push_back(memory.PeekByte(pointer + offset));
  return bytes;
}

// A session that has read a ranged weapon, with a second record, an armour, that the game can open.
struct UndoTest : testing::Test {
  UndoTest() {
    FakeGameMemory& memory = s.game.memory;
    memory.Map(OtherRecordAt, ItemRecordSize);
    for (std::int32_t offset = 0; offset < ItemRecordSize; offset += 4)
      memory.Poke(OtherRecordAt + offset, MarkOf(offset) + 7);
    memory.Poke(OtherRecordAt + ItemKindOffset, Armour);
    memory.Poke(OtherRecordAt + ColorIndexOffset, 0);
    s.Read();
  }

  // The game opens a record and the user reads it.
  void Open(std::uint32_t pointer) {
    s.game.memory.Poke(std::uint32_t(ItemPtrSlot), std::int32_t(pointer));
    s.Read();
  }
  // Edits four fields of the weapon on show and saves them: the colour, 攻击, 耐久 and attribute 3.
  void EditAndSave(std::int32_t seed) {
    s.form.SetListIndex(Control::cbItemColor, seed % 4);
    s.form.SetText(txtItemNum(0), std::to_string(seed));
    s.form.SetText(txtItemNum(11), std::to_string(seed + 11));
    s.form.SetListText(Control::lstItem, 3, AttrEntry(3, std::to_string(-seed)));
    s.Save();
  }
  // Undoes with the answers given, from a clean log and no boxes shown.
  void Undo(std::deque<bool> answers = {true}) {
    s.dialogs.messages.clear();
    s.dialogs.answers = answers;
    s.game.memory.log.clear();
    s.Undo();
  }
  std::vector<std::uint8_t> Weapon() const { return RecordBytes(s.game.memory, RecordAt); }
  std::vector<std::uint8_t> Other() const { return RecordBytes(s.game.memory, OtherRecordAt); }
  std::vector<std::uint32_t> WrittenAddresses() const {
    std::vector<std::uint32_t> addresses;
    for (const auto& write : s.game.memory.Of(Op::WriteLong)) addresses.push_back(write.address);
    return addresses;
  }
  void ExpectMessage(std::size_t index, const std::string& text, MessageStyle style,
                     const std::string& title) {
    ASSERT_GT(s.dialogs.messages.size(), index);
    EXPECT_EQ(s.dialogs.messages[index].text, text);
    EXPECT_EQ(s.dialogs.messages[index].style, style);
    EXPECT_EQ(s.dialogs.messages[index].title, title);
  }

  ItemSession s{ItemGame::RangedWeapon()};
};

TEST_F(UndoTest, TakesTheSaveBackFieldByFieldAfterAskingAndLeavesTheItemClosed) {
  const std::vector<std::uint8_t> before = Weapon();
  EditAndSave(7);
  ASSERT_EQ(s.dialogs.messages.at(0).title, "写入成功");
  ASSERT_TRUE(CanUndoSave(s.session));
  s.Read();  // the item open again: the undo closes it
  std::vector<bool> enabledWhileShown;
  s.dialogs.onShow = [&] {
    enabledWhileShown.push_back(s.form.Enabled(Control::CmdSave));
    enabledWhileShown.push_back(s.form.Enabled(Control::FrmHero));
  };
  Undo();

  ASSERT_EQ(s.dialogs.messages.size(), 2u);
  ExpectMessage(0, "将把这件武器的4项数值改回保存前的值,确定要撤销上次保存吗?",
                MessageStyle::QuestionNoDefault, "撤销上次保存");
  ExpectMessage(1, "撤销成功完成!已将4项数值改回保存前的值,请重新读取物品查看!", MessageStyle::Information,
                "撤销成功");
  EXPECT_EQ(Weapon(), before);
  // The record read in one block before the question and again after it; then only the four fields.
  const auto blocks = s.game.memory.Of(Op::ReadBytes);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].address, RecordAt + ItemKindOffset);
  EXPECT_EQ(blocks[0].size, std::uint32_t(WeaponAttrStart + 12 * 46 + 4 - ItemKindOffset));
  EXPECT_EQ(s.game.memory.log.size(), 6u);
  EXPECT_EQ(WrittenAddresses(),
            (std::vector<std::uint32_t>{RecordAt + ColorIndexOffset, RecordAt + BaseStatOffset,
                                        RecordAt + DurabilityOffset, RecordAt + Attr3Offset}));
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(s.form.Enabled(Control::CmdSave));
  EXPECT_FALSE(s.form.Enabled(Control::FrmHero));
  EXPECT_TRUE(s.form.Enabled(Control::CmdRead));
  EXPECT_FALSE(CanUndoSave(s.session));
}

TEST_F(UndoTest, SavesOfTwoItemsGoBackNewestFirst) {
  const std::vector<std::uint8_t> weapon = Weapon(), armour = Other();
  EditAndSave(1);
  const std::vector<std::uint8_t> weaponOnce = Weapon();
  Open(OtherRecordAt);
  s.form.SetText(txtItemNum(2), "-2");
  s.Save();
  Open(RecordAt);
  EditAndSave(2);
  ASSERT_EQ(SaveCount(s.history), 3u);

  const std::vector<std::string> kinds = {"武器", "防具", "武器"};
  const std::vector<std::vector<std::uint8_t>> weaponAfter = {weaponOnce, weaponOnce, weapon};
  const std::vector<std::vector<std::uint8_t>> armourAfter = {Other(), armour, armour};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    SCOPED_TRACE(k);
    Undo();
    ASSERT_EQ(s.dialogs.messages.size(), 2u);
    EXPECT_NE(s.dialogs.messages[0].text.find("将把这件" + kinds[k]), std::string::npos)
        << s.dialogs.messages[0].text;
    EXPECT_EQ(s.dialogs.messages[1].title, "撤销成功");
    EXPECT_EQ(Weapon(), weaponAfter[k]);
    EXPECT_EQ(Other(), armourAfter[k]);
    EXPECT_EQ(SaveCount(s.history), kinds.size() - 1 - k);
  }
  Undo();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_TRUE(s.game.memory.log.empty());
}

// A field the save changed and the game changed again keeps the game's value; so does the durability
// the game wears down, which the save did not change.
TEST_F(UndoTest, WhatTheGameChangedSinceIsLeftAsTheGameHasIt) {
  EditAndSave(6);
  s.game.Set(DurabilityOffset, 3);  // worn down in play
  Undo();
  ExpectMessage(
      0, "将把这件武器的3项数值改回保存前的值,另有1项已被游戏改动,保持游戏中的值,确定要撤销上次保存吗?",
      MessageStyle::QuestionNoDefault, "撤销上次保存");
  ExpectMessage(
      1, "撤销成功完成!已将3项数值改回保存前的值,另有1项已被游戏改动,保持游戏中的值,请重新读取物品查看!",
      MessageStyle::Information, "撤销成功");
  EXPECT_EQ(s.game.Get(DurabilityOffset), 3);
  EXPECT_EQ(s.game.Get(BaseStatOffset), MarkOf(BaseStatOffset));
  EXPECT_EQ(s.game.Get(Attr3Offset), MarkOf(Attr3Offset));

  s.Read();
  s.form.SetText(txtItemNum(0), "77");
  s.Save();
  s.game.Set(DurabilityOffset, 2);
  Undo();
  ExpectMessage(1, "撤销成功完成!已将1项数值改回保存前的值,请重新读取物品查看!", MessageStyle::Information,
                "撤销成功");
  EXPECT_EQ(s.game.Get(BaseStatOffset), MarkOf(BaseStatOffset));
  EXPECT_EQ(s.game.Get(DurabilityOffset), 2);
}

// What the record holds is decided again once the question is answered: the game runs on meanwhile.
TEST_F(UndoTest, AFieldTheGameChangesWhileTheQuestionIsOpenIsLeftToo) {
  EditAndSave(6);
  s.dialogs.onShow = [&] { s.game.Set(BaseStatOffset, 1234); };
  Undo();
  EXPECT_EQ(s.game.Get(BaseStatOffset), 1234);
  EXPECT_EQ(s.game.Get(DurabilityOffset), MarkOf(DurabilityOffset));
  ExpectMessage(
      1, "撤销成功完成!已将3项数值改回保存前的值,另有1项已被游戏改动,保持游戏中的值,请重新读取物品查看!",
      MessageStyle::Information, "撤销成功");
}

TEST_F(UndoTest, AnsweringNoChangesNothing) {
  EditAndSave(6);
  const std::vector<std::uint8_t> saved = Weapon();
  s.Read();
  const FormSnapshot shown = Snapshot(s.form);
  Undo({false});
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::QuestionNoDefault);
  EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
  EXPECT_EQ(Weapon(), saved);
  EXPECT_TRUE(Snapshot(s.form) == shown);
  EXPECT_EQ(SaveCount(s.history), 1u);
}

// The record no longer holds the item the save found, byte for byte outside the fields it changed and
// the durability: nothing is written, and the user decides whether the save leaves the list.
struct RefusalCase {
  const char* name;
  std::function<void(ItemGame&)> change;
  std::string text;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

const std::string ChangedText =
    "游戏中的这件物品在保存后已经改变,或已换成另一件物品,无法撤销上次保存,未写入任何数值!"
    "要把这次保存移出撤销列表吗?";

const RefusalCase refusals[] = {
    {"another kind", [](ItemGame& g) { g.Set(ItemKindOffset, Armour); }, ChangedText},
    {"a weapon that is not ranged", [](ItemGame& g) { g.Set(WeaponClassOffset, 6); }, ChangedText},
    {"a ranged weapon of another class", [](ItemGame& g) { g.Set(WeaponClassOffset, 4); }, ChangedText},
    {"an attribute the save left as it was", [](ItemGame& g) { g.Set(WeaponAttrStart + 12 * 46, 0); },
     ChangedText},
    {"one byte between two attributes",
     [](ItemGame& g) { g.memory.Poke(g.At(Attr3Offset + 4), MarkOf(Attr3Offset + 4) ^ 0x100); }, ChangedText},
    {"a word between the class and the colour", [](ItemGame& g) { g.Set(WeaponClassOffset + 4, 0); },
     ChangedText},
    {"a record that cannot be read", [](ItemGame& g) { g.memory.Unmap(g.At(WeaponAttrStart + 12 * 46), 4); },
     "无法读取游戏中的这件物品,物品可能已不在原处,无法撤销上次保存,未写入任何数值!"
     "要把这次保存移出撤销列表吗?"},
};

class UndoRefusalTest : public UndoTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(UndoRefusalTest, WritesNothingAndKeepsTheSaveUnlessTheUserLetsItGo) {
  EditAndSave(6);
  GetParam().change(s.game);
  std::vector<std::uint8_t> changed;
  if (s.game.memory.Mapped(RecordAt, ItemRecordSize)) changed = Weapon();

  Undo({false});
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  ExpectMessage(0, GetParam().text, MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
  EXPECT_EQ(SaveCount(s.history), 1u);
  // Asked again, the same refusal; let go, the save leaves the list.
  Undo({true});
  ExpectMessage(0, GetParam().text, MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
  EXPECT_TRUE(s.history.Empty());
  if (!changed.empty()) {
    EXPECT_EQ(Weapon(), changed);
  }
  EXPECT_EQ(s.hGameProcess.Handle(), AttachedHandle);
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoRefusalTest, testing::ValuesIn(refusals), CaseName());

// A kind without attributes is told apart by the rest of its record: another potion of the same colour
// put in its place is not the potion saved.
TEST_F(UndoTest, APotionIsToldApartFromAnotherOfTheSameColour) {
  for (const bool same : {false, true}) {
    SCOPED_TRACE(same);
    s.game.Set(ItemKindOffset, Medicine);
    s.game.Set(ColorIndexOffset, 1);
    s.Read();
    s.form.SetListIndex(Control::cbItemColor, 2);
    s.Save();
    ASSERT_EQ(s.dialogs.messages.back().text, "无法修改此类物品!");
    // Another potion, with the colour saved, that differs in a word the editor has no field for.
    if (!same) s.game.Set(400, 5);
    Undo();
    if (same) {
      ExpectMessage(0, "将把这件药品的1项数值改回保存前的值,确定要撤销上次保存吗?",
                    MessageStyle::QuestionNoDefault, "撤销上次保存");
      EXPECT_EQ(s.game.Get(ColorIndexOffset), 1);
    } else {
      ExpectMessage(0, ChangedText, MessageStyle::QuestionNoDefault, "撤销上次保存");
      EXPECT_EQ(s.game.Get(ColorIndexOffset), 2);
      EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
      s.game.Set(400, MarkOf(400));
    }
    EXPECT_TRUE(s.history.Empty());
  }
}

// A write of the undo that the game refuses: what the undo wrote gets back what the save had left, and
// the user decides whether the save leaves the list; on No, the default, it stays to be tried again.
struct UndoWriteCase {
  const char* name;
  std::int32_t offset;  // the field whose write fails
  std::size_t before;   // the undo's writes before it
  std::string field;
  friend void PrintTo(const UndoWriteCase& c, std::ostream* os) { *os << c.name; }
};

const UndoWriteCase undoWrites[] = {
    {"the first", ColorIndexOffset, 0, "物品颜色:"},
    {"a middle one", DurabilityOffset, 2, "耐久:"},
    {"the last", Attr3Offset, 3, "属性“回避率”:"},
};

class UndoRefusedWriteTest : public UndoTest, public testing::WithParamInterface<UndoWriteCase> {};

TEST_P(UndoRefusedWriteTest, PutsBackWhatTheUndoWroteAndKeepsTheSaveOnNo) {
  const UndoWriteCase& c = GetParam();
  EditAndSave(6);
  const std::vector<std::uint8_t> saved = Weapon();
  s.game.memory.failWrites.insert(s.game.At(c.offset));
  Undo({true, false});

  ASSERT_EQ(s.dialogs.messages.size(), 2u);
  ExpectMessage(1,
                c.field +
                    "写入失败,游戏可能已关闭,或物品已不在原处!物品保持撤销前的样子,没有数值被改变!"
                    "要把这次保存移出撤销列表吗?",
                MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(Weapon(), saved);
  EXPECT_EQ(s.game.memory.Of(Op::WriteLong).size(), 2 * c.before + 1);
  EXPECT_EQ(SaveCount(s.history), 1u);

  s.game.memory.failWrites.clear();
  Undo();
  ExpectMessage(0, "将把这件武器的4项数值改回保存前的值,确定要撤销上次保存吗?",
                MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(s.dialogs.messages.at(1).title, "撤销成功");
  EXPECT_TRUE(s.history.Empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, UndoRefusedWriteTest, testing::ValuesIn(undoWrites), CaseName());

// A save whose field can never be written back any more stops being in the way on Yes: the save before it
// is taken back next.
TEST_F(UndoTest, ASaveThatCannotBeWrittenBackLeavesTheListOnYesAndTheOlderSaveIsReached) {
  const std::vector<std::uint8_t> armour = Other();
  Open(OtherRecordAt);
  s.form.SetText(txtItemNum(2), "-2");
  s.Save();
  Open(RecordAt);
  EditAndSave(6);
  const std::vector<std::uint8_t> saved = Weapon();
  s.game.memory.failWrites.insert(s.game.At(DurabilityOffset));
  Undo({true, true});
  ASSERT_EQ(s.dialogs.messages.size(), 2u);
  EXPECT_EQ(s.dialogs.messages[1].style, MessageStyle::QuestionNoDefault);
  EXPECT_EQ(Weapon(), saved);
  ASSERT_EQ(SaveCount(s.history), 1u);

  Undo();
  ExpectMessage(
      0,
      "上次保存的是另一件防具,不是窗口中显示的物品!将把这件防具的1项数值改回保存前的值,确定要撤销上次保存吗?",
      MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(s.dialogs.messages.at(1).title, "撤销成功");
  EXPECT_EQ(Other(), armour);
  EXPECT_TRUE(s.history.Empty());
}

// An undo that stops part-way and cannot put back what it wrote has taken those fields back after all:
// the save keeps only the others, which the next undo takes back, with nothing blamed on the game.
TEST_F(UndoTest, AnUndoStoppedPartWayLeavesTheRestForTheNext) {
  const std::vector<std::uint8_t> before = Weapon();
  EditAndSave(6);
  s.game.memory.writesLeft = 2;  // the colour and 攻击 go back, 耐久 fails, nothing can be put back
  Undo({true, false});
  ExpectMessage(
      1,
      "耐久:写入失败,游戏可能已关闭,或物品已不在原处!有2项数值未能恢复,物品已部分改变,请重新读取物品!"
      "要把这次保存移出撤销列表吗?",
      MessageStyle::QuestionNoDefault, "撤销上次保存");
  ASSERT_EQ(SaveCount(s.history), 1u);

  s.game.memory.writesLeft.reset();
  Undo();
  ExpectMessage(0, "将把这件武器的2项数值改回保存前的值,确定要撤销上次保存吗?",
                MessageStyle::QuestionNoDefault, "撤销上次保存");
  ExpectMessage(1, "撤销成功完成!已将2项数值改回保存前的值,请重新读取物品查看!", MessageStyle::Information,
                "撤销成功");
  EXPECT_EQ(Weapon(), before);
  EXPECT_TRUE(s.history.Empty());
}

// A save that stopped part-way and could not put every field back is listed with exactly the fields it
// left changed; the next undo takes those back, and the save before it stays in the list.
struct LeftChangedCase {
  const char* name;
  std::function<void(ItemGame&)> spoil;
  std::size_t left;  // the fields the save leaves changed
  friend void PrintTo(const LeftChangedCase& c, std::ostream* os) { *os << c.name; }
};

const LeftChangedCase leftChanged[] = {
    // Fails at 耐久: the colour and 攻击 were written and cannot be put back.
    {"the memory goes away half way", [](ItemGame& g) { g.memory.writesLeft = 12; }, 2},
    // Fails at the first arrow field; only the colour's put-back is refused.
    {"one field refuses its put-back",
     [](ItemGame& g) {
       g.memory.failWrites.insert(g.At(ArrowHeadOffset));
       g.memory.failRewrites.insert(g.At(ColorIndexOffset));
     },
     1},
};

class UndoLeftChangedTest : public UndoTest, public testing::WithParamInterface<LeftChangedCase> {};

TEST_P(UndoLeftChangedTest, TheFieldsASaveLeftChangedCanBeTakenBack) {
  const std::vector<std::uint8_t> weapon = Weapon(), armour = Other();
  Open(OtherRecordAt);
  s.form.SetText(txtItemNum(2), "-2");
  s.Save();
  Open(RecordAt);
  GetParam().spoil(s.game);
  EditAndSave(6);
  ASSERT_EQ(SaveCount(s.history), 2u);
  ASSERT_NE(Weapon(), weapon);

  s.game.memory.writesLeft.reset();
  s.game.memory.failWrites.clear();
  s.game.memory.failRewrites.clear();
  Undo();
  // The save that stopped left the item open with the values it could not write.
  ExpectMessage(
      0,
      "将把这件武器的" + std::to_string(GetParam().left) +
          "项数值改回保存前的值,窗口中的物品将被关闭,其中尚未保存的修改将会丢失,确定要撤销上次保存吗?",
      MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(s.dialogs.messages.at(1).title, "撤销成功");
  EXPECT_EQ(Weapon(), weapon);
  Undo();
  EXPECT_EQ(s.dialogs.messages.at(1).title, "撤销成功");
  EXPECT_EQ(Other(), armour);
}

INSTANTIATE_TEST_SUITE_P(Stops, UndoLeftChangedTest, testing::ValuesIn(leftChanged), CaseName());

// Pressing "保存(&S)" again, or choosing the colour the item has, changes nothing and lists nothing: the
// undo goes to the save before.
TEST_F(UndoTest, ASaveThatChangedNothingIsNotListed) {
  const std::vector<std::uint8_t> before = Weapon();
  s.Save();
  EXPECT_FALSE(CanUndoSave(s.session));
  s.Read();
  EditAndSave(6);
  s.Read();
  s.Save();
  ASSERT_EQ(SaveCount(s.history), 1u);
  Undo();
  ExpectMessage(0, "将把这件武器的4项数值改回保存前的值,确定要撤销上次保存吗?",
                MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(Weapon(), before);
}

TEST_F(UndoTest, ASaveWhoseChangesTheGameHasAllUndoneLeavesTheListWithANotice) {
  s.form.SetText(txtItemNum(0), "5");
  s.Save();
  s.game.Set(BaseStatOffset, 9);
  Undo();
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  ExpectMessage(0, "上次保存改变的数值都已被游戏改动,没有需要改回的数值,已把它移出撤销列表!",
                MessageStyle::Information, "撤销上次保存");
  EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
  EXPECT_TRUE(s.history.Empty());
}

// The question says whose save goes back when it is not the item on show, and that the item on show
// is closed with the edits not yet saved; each answer does what the question said.
struct QuestionCase {
  const char* name;
  bool otherItem;  // the armour is on show when the weapon's save is taken back
  bool edits;      // a value edited in the window and not saved
  std::string question;
  friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

const QuestionCase questions[] = {
    {"the item on show", false, false, "将把这件武器的4项数值改回保存前的值,确定要撤销上次保存吗?"},
    {"another item", true, false,
     "上次保存的是另一件武器(类别5),不是窗口中显示的物品!将把这件武器的4项数值改回保存前的值,"
     "确定要撤销上次保存吗?"},
    {"edits on show", false, true,
     "将把这件武器的4项数值改回保存前的值,窗口中的物品将被关闭,其中尚未保存的修改将会丢失,"
     "确定要撤销上次保存吗?"},
    {"another item with edits on show", true, true,
     "上次保存的是另一件武器(类别5),不是窗口中显示的物品!将把这件武器的4项数值改回保存前的值,"
     "窗口中的物品将被关闭,其中尚未保存的修改将会丢失,确定要撤销上次保存吗?"},
};

class UndoQuestionTest : public UndoTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(UndoQuestionTest, NamesTheItemAndWhatBecomesOfTheEditsOnShow) {
  const QuestionCase& c = GetParam();
  const std::vector<std::uint8_t> weapon = Weapon(), armour = Other();
  EditAndSave(6);
  const std::vector<std::uint8_t> saved = Weapon();
  Open(c.otherItem ? OtherRecordAt : RecordAt);
  if (c.edits) s.form.SetText(txtItemNum(1), "abc");

  Undo({false});
  ExpectMessage(0, c.question, MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(Weapon(), saved);
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
  if (c.edits) {
    EXPECT_EQ(s.form.Text(txtItemNum(1)), "abc");
  }

  Undo({true});
  ExpectMessage(0, c.question, MessageStyle::QuestionNoDefault, "撤销上次保存");
  EXPECT_EQ(Weapon(), weapon);
  EXPECT_EQ(Other(), armour);
  EXPECT_FALSE(s.form.Enabled(Control::FrmHero));
  EXPECT_FALSE(s.form.Enabled(Control::CmdSave));
}

INSTANTIATE_TEST_SUITE_P(Items, UndoQuestionTest, testing::ValuesIn(questions), CaseName());

TEST_F(UndoTest, WithNothingToTakeBackNothingHappens) {
  ASSERT_FALSE(CanUndoSave(s.session));
  const FormSnapshot shown = Snapshot(s.form);
  Undo();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_TRUE(s.game.memory.log.empty());
  EXPECT_TRUE(Snapshot(s.form) == shown);
}

// A game that has ended takes its saves with it, whether the undo, a read or a save finds out.
TEST_F(UndoTest, AnEndedGameClearsTheList) {
  const std::vector<std::function<void()>> presses = {[&] { Undo(); }, [&] { s.Read(); }, [&] { s.Save(); }};
  for (std::size_t k = 0; k < presses.size(); ++k) {
    SCOPED_TRACE(k);
    s.game.memory.ended = false;
    s.platform.ended.clear();
    s.hGameProcess.Attach(AttachedHandle);
    s.Read();
    EditAndSave(6 + int(k));
    ASSERT_EQ(SaveCount(s.history), 1u);
    s.EndGame();
    s.dialogs.messages.clear();
    presses[k]();
    ASSERT_FALSE(s.dialogs.messages.empty());
    EXPECT_EQ(s.dialogs.messages[0].text, "游戏已经关闭,请重新运行游戏,再按“初始化”重新连接!");
    EXPECT_TRUE(s.history.Empty());
    EXPECT_EQ(s.hGameProcess.Handle(), 0u);
  }
}

TEST_F(UndoTest, AttachingAGameClearsTheList) {
  EditAndSave(6);
  ASSERT_TRUE(CanUndoSave(s.session));
  s.hGameProcess.Reset();
  s.platform.windows = {{"SHADOW_FLARE", "ShadowFlare for Window98/Me/2000/XP", 42}};
  s.platform.openable = {42};
  s.game.memory.Map(std::uint32_t(HookAddress), 9);
  AttachNewGame(s.session, s.form, s.dialogs);
  ASSERT_EQ(s.dialogs.messages.back().text, "初始化成功完成!");
  EXPECT_FALSE(CanUndoSave(s.session));
}

}  // namespace
