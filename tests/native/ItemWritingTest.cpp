#include "item/ItemWriting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ItemFixture.h"
#include "item/AttrEntry.h"
#include "item/ChoiceValue.h"

namespace {

using Op = FakeGameMemory::Op;
using Transfer = std::tuple<Op, std::uint32_t, std::int32_t>;

std::vector<Transfer> Transfers(const FakeGameMemory& memory) {
  std::vector<Transfer> transfers;
  for (const auto& t : memory.log) transfers.emplace_back(t.op, t.address, t.value);
  return transfers;
}

std::vector<std::uint32_t> WriteAddresses(const FakeGameMemory& memory) {
  std::vector<std::uint32_t> addresses;
  for (const auto& t : memory.Of(Op::WriteLong)) addresses.push_back(t.address);
  return addresses;
}

ItemSession ReadSession(ItemGame game) { return ItemSession(std::move(game), ItemSession::AfterRead{}); }

TEST(ItemWritingTest, ARangedWeaponGoesBackFieldByFieldInOrder) {
  ItemSession s = ReadSession(ItemGame::RangedWeapon());
  s.form.SetListIndex(Control::cbItemColor, 2);
  for (int slot = 0; slot < BaseStatCount; ++slot)
    s.form.SetText(txtItemNum(slot), std::to_string(500 + slot));
  for (int h = 0; h < AttrCount; ++h)
    s.form.SetListText(Control::lstItem, h, AttrEntry(h, std::to_string(-h - 1)));
  s.form.SetListIndex(Control::cbBowDef, 3);
  s.form.SetListIndex(Control::cbBowCount, 8);
  s.form.SetText(Control::txtBowSpd, "44");
  s.form.SetCheck(Control::ckBow, CheckState::Unticked);

  std::vector<bool> enabledWhileShown;
  bool heldWhileShown = true;
  s.dialogs.onShow = [&] {
    enabledWhileShown = {s.form.Enabled(Control::CmdSave), s.form.Enabled(Control::FrmHero)};
    heldWhileShown = s.form.Held();
  };
  s.form.ForgetDrawing();
  s.Save();

  // The kind and the weapon class are checked before the first write.
  const std::uint32_t p = RecordAt;
  std::vector<Transfer> expected = {
      {Op::ReadLong, p + 12, Weapon}, {Op::ReadLong, p + 16, 5}, {Op::WriteLong, p + 24, 2}};
  for (int slot = 0; slot < BaseStatCount; ++slot)
    expected.emplace_back(Op::WriteLong, p + 144 + 4 * slot, 500 + slot);
  for (int h = 0; h < AttrCount; ++h) expected.emplace_back(Op::WriteLong, p + 276 + 12 * h, -h - 1);
  expected.insert(expected.end(), {{Op::WriteLong, p + 252, 3},
                                   {Op::WriteLong, p + 256, 8},
                                   {Op::WriteLong, p + 260, 44},
                                   {Op::WriteLong, p + 268, 0}});
  EXPECT_EQ(Transfers(s.game.memory), expected);
  EXPECT_EQ(s.game.memory.Of(Op::WriteLong).size(), 75u);
  EXPECT_EQ(s.game.Get(WeaponAttrStart + 12 * 46), -47);

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "写入成功完成!请查看效果吧!");
  EXPECT_EQ(s.dialogs.messages[0].title, "写入成功");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Information);
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{true, true}));
  EXPECT_FALSE(s.form.Enabled(Control::CmdSave));
  EXPECT_FALSE(s.form.Enabled(Control::FrmHero));
  // The window behind the box stays drawn; the disabling after it is drawn once.
  EXPECT_FALSE(heldWhileShown);
  EXPECT_EQ(s.form.drawnChanges, std::vector<Control>{});
  EXPECT_EQ(s.form.windowDraws, 1);
}

struct KindCase {
  const char* name;
  std::int32_t kind;
  bool baseStats;
  std::int32_t attrStart;
  std::size_t reads;  // the kind, and for a weapon its class
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

const KindCase kinds[] = {
    {"weapon", Weapon, true, 276, 2},
    {"armour", Armour, true, 236, 1},
    {"accessory", Accessory, false, 148, 1},
};

class ItemKindWriteTest : public testing::TestWithParam<KindCase> {};

TEST_P(ItemKindWriteTest, WritesTheFieldsOfTheKindUnchanged) {
  const KindCase& c = GetParam();
  ItemSession s = ReadSession(ItemGame(c.kind));
  s.Save();

  std::vector<std::uint32_t> expected = {RecordAt + 24};
  if (c.baseStats)
    for (int slot = 0; slot < BaseStatCount; ++slot) expected.push_back(RecordAt + 144 + 4 * slot);
  for (int h = 0; h < AttrCount; ++h) expected.push_back(RecordAt + c.attrStart + 12 * h);
  EXPECT_EQ(WriteAddresses(s.game.memory), expected);
  for (const auto& write : s.game.memory.Of(Op::WriteLong))
    EXPECT_EQ(write.value,
              write.address == RecordAt + 24 ? 1 : MarkOf(std::int32_t(write.address - RecordAt)));
  EXPECT_EQ(s.game.memory.Of(Op::ReadLong).size(), c.reads);
  EXPECT_EQ(s.dialogs.messages.at(0).title, "写入成功");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemKindWriteTest, testing::ValuesIn(kinds), CaseName());

// The game put another item into the record between the read and the save.
struct ChangeCase {
  const char* name;
  std::int32_t readKind, readClass;  // the item on show
  std::int32_t nowKind, nowClass;    // what the record holds at saving time
  bool changed;                      // the save must write nothing
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::int32_t Sword = 1, Bow = 4, Crossbow = 5, Staff = 6;

const ChangeCase changes[] = {
    {"ranged weapon to armour", Weapon, Bow, Armour, Bow, true},
    {"armour to weapon", Armour, 0, Weapon, Sword, true},
    {"armour to accessory", Armour, 0, Accessory, 0, true},
    {"accessory to armour", Accessory, 0, Armour, 0, true},
    {"weapon to accessory", Weapon, Sword, Accessory, Sword, true},
    {"accessory to medicine", Accessory, 0, Medicine, 0, true},
    {"medicine to weapon", Medicine, 0, Weapon, Sword, true},
    {"medicine to special item", Medicine, 0, SpecialItem, 0, true},
    {"ranged weapon to a sword", Weapon, Bow, Weapon, Sword, true},
    {"sword to a ranged weapon", Weapon, Staff, Weapon, Crossbow, true},
    {"bow to crossbow, both ranged", Weapon, Bow, Weapon, Crossbow, false},
    {"sword to staff, neither ranged", Weapon, Sword, Weapon, Staff, false},
    {"armour with another class", Armour, Sword, Armour, Bow, false},
};

class ItemChangedTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ItemChangedTest, ASaveGoesOnlyIntoTheKindOfItemOnShow) {
  const ChangeCase& c = GetParam();
  ItemGame game(c.readKind);
  game.Set(WeaponClassOffset, c.readClass);
  ItemSession s = ReadSession(std::move(game));
  s.form.SetListIndex(Control::cbItemColor, 3);
  s.game.Set(ItemKindOffset, c.nowKind);
  s.game.Set(WeaponClassOffset, c.nowClass);
  std::vector<std::uint8_t> before;
  for (std::int32_t offset = 0; offset < ItemRecordSize; ++offset)
    before.push_back(s.game.memory.PeekByte(s.game.At(offset)));
  s.Save();

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  if (!c.changed) {
    EXPECT_EQ(s.dialogs.messages[0].title, "写入成功");
    return;
  }
  EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
  for (std::int32_t offset = 0; offset < ItemRecordSize; ++offset)
    ASSERT_EQ(s.game.memory.PeekByte(s.game.At(offset)), before[offset]) << "offset " << offset;
  EXPECT_EQ(s.dialogs.messages[0].text, "游戏中的这件物品已经改变,未写入任何数值,请重新读取物品!");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(s.dialogs.messages[0].title, "Vexmora");
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
}

INSTANTIATE_TEST_SUITE_P(Changes, ItemChangedTest, testing::ValuesIn(changes), CaseName());

class ItemRefusedKindTest : public testing::TestWithParam<std::int32_t> {};

TEST_P(ItemRefusedKindTest, WritesOnlyTheColourAndRefuses) {
  ItemSession s = ReadSession(ItemGame(GetParam()));
  s.form.SetListIndex(Control::cbItemColor, 3);
  s.Save();

  const std::vector<Transfer> expected = {{Op::ReadLong, RecordAt + 12, GetParam()},
                                          {Op::WriteLong, RecordAt + 24, 3}};
  EXPECT_EQ(Transfers(s.game.memory), expected);
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "无法修改此类物品!");
  EXPECT_EQ(s.dialogs.messages[0].title, "Vexmora");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Information);
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemRefusedKindTest, testing::Values(Medicine, SpecialItem, 9, -1));

struct ValueCase {
  const char* name;
  std::function<void(FakeForm&)> edit;
  std::int32_t offset;
  std::int32_t value;
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

const ValueCase values[] = {
    {"negative entry", [](FakeForm& f) { f.SetListText(Control::lstItem, 4, "魔法攻击力--5"); }, 276 + 12 * 4,
     -5},
    {"entry without separator", [](FakeForm& f) { f.SetListText(Control::lstItem, 0, "77"); }, 276, 77},
    {"entry with a fraction", [](FakeForm& f) { f.SetListText(Control::lstItem, 1, "防御力-12.5"); }, 288,
     12},
    {"box with blanks", [](FakeForm& f) { f.SetText(txtItemNum(2), " 12 "); }, 152, 12},
    {"hidden box", [](FakeForm& f) { f.SetText(txtItemNum(22), "-9"); }, 232, -9},
    {"no colour selected", [](FakeForm& f) { f.SetListIndex(Control::cbItemColor, -1); }, 24, -1},
};

class ItemValueWriteTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ItemValueWriteTest, ConvertsTheControlsValue) {
  ItemSession s = ReadSession(ItemGame(Weapon));
  GetParam().edit(s.form);
  s.Save();
  EXPECT_EQ(s.game.Get(GetParam().offset), GetParam().value);
  EXPECT_EQ(s.dialogs.messages.at(0).title, "写入成功");
}

INSTANTIATE_TEST_SUITE_P(Values, ItemValueWriteTest, testing::ValuesIn(values), CaseName());

// Every save below stops at one field of a ranged weapon; the writes before it stay in the game.
struct StopCase {
  const char* name;
  std::function<void(ItemSession&)> spoil;
  std::string message;
  std::size_t writes;     // made before the stop, the failed one included
  std::size_t reads = 2;  // the kind and the weapon class, read before the first write
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

void EraseEntriesFrom(FakeForm& form, int first) {
  while (form.ListCount(Control::lstItem) > first) form.RemoveItem(Control::lstItem, first);
}

const StopCase stops[] = {
    {"letters in a box", [](ItemSession& s) { s.form.SetText(txtItemNum(3), "abc"); }, "回避: 类型不匹配", 4},
    {"empty hidden box", [](ItemSession& s) { s.form.SetText(txtItemNum(12), ""); }, "基本属性12: 类型不匹配",
     13},
    {"box past the range", [](ItemSession& s) { s.form.SetText(txtItemNum(0), "2147483648"); }, "攻击: 溢出",
     1},
    {"letters in an entry", [](ItemSession& s) { s.form.SetListText(Control::lstItem, 10, "最大HP-x"); },
     "属性“最大HP”: 类型不匹配", 34},
    {"an entry past the range",
     [](ItemSession& s) { s.form.SetListText(Control::lstItem, 45, "透--2147483649"); }, "属性“透”: 溢出",
     69},
    {"a short list", [](ItemSession& s) { EraseEntriesFrom(s.form, 20); }, "属性“反射发生率”: 类型不匹配",
     44},
    {"arrow speed", [](ItemSession& s) { s.form.SetText(Control::txtBowSpd, "快"); }, "箭支速度: 类型不匹配",
     73},
    {"colour write fails",
     [](ItemSession& s) { s.game.memory.failWrites.insert(s.game.At(ColorIndexOffset)); },
     "物品颜色: 写入失败,游戏可能已关闭,或物品已不在原处!", 1},
    {"a base-stat write fails",
     [](ItemSession& s) { s.game.memory.failWrites.insert(s.game.At(BaseStatOffset + 4 * 5)); },
     "魔命: 写入失败,游戏可能已关闭,或物品已不在原处!", 7},
    {"the last write fails",
     [](ItemSession& s) { s.game.memory.failWrites.insert(s.game.At(ArrowPierceOffset)); },
     "箭支贯穿: 写入失败,游戏可能已关闭,或物品已不在原处!", 75},
};

class ItemSaveStopTest : public testing::TestWithParam<StopCase> {};

TEST_P(ItemSaveStopTest, StopsAtTheFieldAndNamesIt) {
  const StopCase& c = GetParam();
  ItemSession s = ReadSession(ItemGame::RangedWeapon());
  c.spoil(s);
  std::vector<bool> enabledWhileShown;
  s.dialogs.onShow = [&] {
    enabledWhileShown = {s.form.Enabled(Control::CmdSave), s.form.Enabled(Control::FrmHero)};
  };
  s.Save();

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, c.message);
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(s.dialogs.messages[0].title, "Vexmora");
  EXPECT_EQ(s.game.memory.Of(Op::WriteLong).size(), c.writes);
  EXPECT_EQ(s.game.memory.Of(Op::ReadLong).size(), c.reads);
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{true, true}));
}

INSTANTIATE_TEST_SUITE_P(Stops, ItemSaveStopTest, testing::ValuesIn(stops), CaseName());

TEST(ItemWritingTest, AnUnreadableKindOrClassStopsBeforeTheFirstWrite) {
  ItemSession accessory = ReadSession(ItemGame(Accessory));
  accessory.game.memory.failReads.insert(accessory.game.At(ItemKindOffset));
  ItemSession bow = ReadSession(ItemGame::RangedWeapon());
  bow.game.memory.failReads.insert(bow.game.At(WeaponClassOffset));
  for (ItemSession* s : {&accessory, &bow}) {
    s->form.SetListIndex(Control::cbItemColor, 0);
    s->Save();

    EXPECT_TRUE(WriteAddresses(s->game.memory).empty());
    ASSERT_EQ(s->dialogs.messages.size(), 1u);
    EXPECT_EQ(s->dialogs.messages[0].style, MessageStyle::Error);
    EXPECT_EQ(s->dialogs.messages[0].text,
              "无法读取物品种类,游戏可能已关闭,或物品已不在原处!未写入任何数值,请重新读取物品!");
    EXPECT_TRUE(s->form.Enabled(Control::CmdSave));
    EXPECT_TRUE(s->form.Enabled(Control::FrmHero));
  }
}

TEST(ItemWritingTest, AGoneRecordIsNotReportedAsSuccessAndTheGameStaysAttached) {
  ItemSession s = ReadSession(ItemGame(Armour));
  s.game.memory.Unmap(s.game.pointer, ItemRecordSize);
  s.Save();
  ASSERT_EQ(s.game.memory.log.size(), 1u);  // the kind read, which failed
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.platform.closed.empty());
  EXPECT_EQ(s.hGameProcess.Handle(), AttachedHandle);
}

TEST(ItemWritingTest, AnAddressPastTheRangeIsAnOverflow) {
  // A weapon just below 2^31 - 1 whose base stats would wrap. A read of it fails on the same sum, so
  // the window stands as if it had been read.
  const std::uint32_t pointer = 0x7FFFFFFFu - 80;
  ItemSession s{ItemGame(Weapon, pointer)};
  s.state.ItemBase = GameAddress(pointer + 72);
  s.state.shownKind = Weapon;
  s.form.SetListIndex(Control::cbItemColor, 1);
  s.Save();

  const std::vector<Transfer> expected = {{Op::ReadLong, pointer + 12, Weapon},
                                          {Op::ReadLong, pointer + 16, MarkOf(16)},
                                          {Op::WriteLong, pointer + 24, 1}};
  EXPECT_EQ(Transfers(s.game.memory), expected);
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "攻击: 溢出");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
}

// Values the controls have no entry or state for, read from a ranged weapon.
ItemGame UnshownValues() {
  ItemGame game = ItemGame::RangedWeapon();
  game.Set(ColorIndexOffset, 7);
  game.Set(ArrowHeadOffset, -3);
  game.Set(ArrowPatternOffset, 12);
  game.Set(ArrowPierceOffset, 5);
  return game;
}

TEST(ItemRawValueTest, ShowsTheNumberAndWritesItBackUnchanged) {
  ItemSession s = ReadSession(UnshownValues());

  EXPECT_EQ(s.form.Entries(Control::cbItemColor).back(), "7");
  EXPECT_EQ(s.form.ListIndex(Control::cbItemColor), 4);
  EXPECT_EQ(s.form.Entries(Control::cbBowDef).back(), "-3");
  EXPECT_EQ(s.form.ListIndex(Control::cbBowDef), 4);
  EXPECT_EQ(s.form.Entries(Control::cbBowCount).back(), "12");
  EXPECT_EQ(s.form.ListIndex(Control::cbBowCount), 9);
  EXPECT_EQ(s.form.Check(Control::ckBow), CheckState::Greyed);

  s.Save();
  for (auto [offset, value] : {std::pair{ColorIndexOffset, 7}, std::pair{ArrowHeadOffset, -3},
                               std::pair{ArrowPatternOffset, 12}, std::pair{ArrowPierceOffset, 5}}) {
    EXPECT_EQ(s.game.Get(offset), value) << offset;
    bool written = false;
    for (const auto& write : s.game.memory.Of(Op::WriteLong))
      if (write.address == s.game.At(offset)) written = write.value == value;
    EXPECT_TRUE(written) << offset;
  }
}

TEST(ItemRawValueTest, ChangesByTheUserAreWritten) {
  ItemSession s = ReadSession(UnshownValues());
  s.form.SetListIndex(Control::cbItemColor, 1);
  s.form.SetListIndex(Control::cbBowDef, -1);
  s.form.SetCheck(Control::ckBow, CheckState::Ticked);
  s.Save();
  EXPECT_EQ(s.game.Get(ColorIndexOffset), 1);
  EXPECT_EQ(s.game.Get(ArrowHeadOffset), -1);
  EXPECT_EQ(s.game.Get(ArrowPatternOffset), 12);
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 1);
}

// The user only ticks and unticks; a click on the greyed box ticks it, and the number it stood for is
// then no longer what a save writes.
TEST(ItemRawValueTest, AClickOnTheArrowPierceBoxTicksOrUnticksIt) {
  for (auto [before, after] : {std::pair{CheckState::Unticked, CheckState::Ticked},
                               std::pair{CheckState::Ticked, CheckState::Unticked},
                               std::pair{CheckState::Greyed, CheckState::Ticked}}) {
    FakeForm form;
    form.SetCheck(Control::ckBow, before);
    ckBow_Click(form);
    EXPECT_EQ(form.Check(Control::ckBow), after) << int(before);
  }

  ItemSession s = ReadSession(UnshownValues());
  ckBow_Click(s.form);
  s.Save();
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 1);
  ckBow_Click(s.form);
  s.Save();
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 0);
}

TEST(ItemRawValueTest, TheNextReadRemovesTheExtraEntries) {
  ItemSession s = ReadSession(UnshownValues());
  for (auto [offset, value] : {std::pair{ColorIndexOffset, -2}, std::pair{ArrowHeadOffset, 1},
                               std::pair{ArrowPatternOffset, 0}, std::pair{ArrowPierceOffset, 2}})
    s.game.Set(offset, value);
  s.Read();

  EXPECT_EQ(s.form.Entries(Control::cbItemColor).back(), "-2");
  EXPECT_EQ(s.form.ListCount(Control::cbItemColor), int(ColorList.size()) + 1);
  EXPECT_EQ(s.form.ListCount(Control::cbBowDef), int(ArrowHeadList.size()));
  EXPECT_EQ(s.form.ListIndex(Control::cbBowDef), 1);
  EXPECT_EQ(s.form.ListCount(Control::cbBowCount), int(ArrowPatternList.size()));
  EXPECT_EQ(s.form.ListIndex(Control::cbBowCount), 0);
  EXPECT_EQ(s.form.Check(Control::ckBow), CheckState::Greyed);
  EXPECT_FALSE(s.state.unshownArrowPierce);

  s.game.memory.log.clear();
  s.Save();
  EXPECT_EQ(s.game.Get(ColorIndexOffset), -2);
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 2);
}

}  // namespace
