// "保存(&S)" as the user meets it: edits made in the real window reach exactly the fields of the item's
// kind in the game's record, and nothing else of the game's memory changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/Steps.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "support/Programs.h"

namespace {

using namespace steps;

enum Item { LongBow, Sword, Mail, Ring, Potion, Key, OddBow };

std::vector<ScenarioItem> Items() {
  std::vector<ScenarioItem> items = {
      Equipment("长弓", Weapon, 100),    Equipment("短剑", Weapon, 200), Equipment("锁子甲", Armour, 300),
      Equipment("戒指", Accessory, 400), ScenarioItem("药水"),           ScenarioItem("钥匙"),
      Equipment("怪弓", Weapon, 500)};
  items[LongBow]
      .Set(WeaponClassOffset, 4)
      .Set(ArrowHeadOffset, 1)
      .Set(ArrowPatternOffset, 2)
      .Set(ArrowSpeedOffset, 20)
      .Set(ArrowPierceOffset, 0);
  items[Sword].Set(WeaponClassOffset, 6);
  // Values the lists and the check box have no entry for.
  items[OddBow]
      .Set(WeaponClassOffset, 5)
      .Set(ColorIndexOffset, 7)
      .Set(ArrowHeadOffset, -3)
      .Set(ArrowPatternOffset, 9)
      .Set(ArrowSpeedOffset, 15)
      .Set(ArrowPierceOffset, 5);
  for (Item item : {Potion, Key}) {
    items[item].Set(ItemKindOffset, item == Potion ? Medicine : SpecialItem).Set(ColorIndexOffset, 0);
    // Where the other kinds keep base stats and attributes, so that a stray write shows.
    for (int slot = 0; slot < BaseStatCount; ++slot)
      items[item].Set(BaseStatOffset + BaseStatStride * slot, slot);
  }
  return items;
}

// The fields that a save writes for the item as the game started with it.
std::vector<std::int32_t> SavedFields(const ScenarioItem& item) {
  const std::int32_t kind = item.Long(ItemKindOffset);
  std::vector<std::int32_t> fields = {ColorIndexOffset};
  if (HasBaseStats(kind))
    for (int slot = 0; slot < BaseStatCount; ++slot) fields.push_back(BaseStatOffset + BaseStatStride * slot);
  if (const auto attrStart = AttrStart(kind))
    for (int h = 0; h < AttrCount; ++h) fields.push_back(*attrStart + AttrStride * h);
  if (kind == Weapon && IsRanged(item.Long(WeaponClassOffset)))
    fields.insert(fields.end(), {ArrowHeadOffset, ArrowPatternOffset, ArrowSpeedOffset, ArrowPierceOffset});
  return fields;
}

// Every byte inverted but the kind and the weapon class, which a save reads back to make sure that the
// record still holds the item on show.
Bytes Scrambled(Bytes record) {
  for (std::size_t i = 0; i < record.size(); ++i)
    if (i < ItemKindOffset || i >= WeaponClassOffset + sizeof(std::int32_t))
      record[i] = std::uint8_t(~record[i]);
  return record;
}

struct ItemWriting : testing::Test {
  // Presses "保存(&S)" and expects the success box; returns once the item frame is locked again.
  void SaveExpectingSuccess() {
    const auto box = Press(editor, Control::CmdSave);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "写入成功完成!请查看效果吧!");
    EXPECT_EQ(box->title, "写入成功");
    EXPECT_EQ(box->icon, "information");
    EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
    // The window locks only once the box has been closed.
    EXPECT_TRUE(editor.Enabled(Control::CmdSave));
    EXPECT_TRUE(editor.Enabled(Control::FrmHero));
    ASSERT_TRUE(editor.Press(*box, IDOK));
    EXPECT_EQ(SettledButtons(editor, Attached), Attached);
    EXPECT_TRUE(editor.Usable(Control::CmdRead));
  }

  // Closes an error or refusal box and checks that no other box follows and the item stays open.
  void CloseExpectingItemOpen(const EditorDriver::Box& box) {
    ASSERT_TRUE(editor.Press(box, IDOK));
    EXPECT_TRUE(NoBox(editor));
    EXPECT_TRUE(editor.Enabled(Control::CmdSave));
    EXPECT_TRUE(editor.Enabled(Control::FrmHero));
  }

  Session session{Items()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

TEST_F(ItemWriting, ARangedWeaponTakesWhatTheUserEnteredAndNothingElseChanges) {
  OpenAndRead(game, editor, LongBow);
  ASSERT_TRUE(editor.Usable(Control::ckBow));
  std::vector<Bytes> want = AllRecords(game);
  Bytes& bow = want[LongBow];

  editor.Select(Control::cbItemColor, 3);
  Put(bow, ColorIndexOffset, 3);
  // The first box with real keys: select what it holds and type over it.
  editor.ClickAt(txtItemNum(0));
  editor.Keys({VK_END});
  editor.KeyWith(VK_SHIFT, VK_HOME);
  editor.Type("-321");
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(txtItemNum(0)) == "-321"; }, EffectTimeout));
  Put(bow, BaseStatOffset, -321);
  // The others as pasted, the hidden boxes 12, 13 and 22 among them; blanks around a number are ignored.
  for (int slot = 1; slot < BaseStatCount; ++slot) {
    editor.SetText(txtItemNum(slot), std::string(" ").append(std::to_string(5000 + slot)).append(" "));
    Put(bow, BaseStatOffset + BaseStatStride * slot, 5000 + slot);
  }

  // A negative attribute typed into the input box, and the last attribute.
  editor.DoubleClickEntry(3);
  const auto input = editor.WaitBox();
  ASSERT_TRUE(input);
  editor.Type("-250");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(input->window); }, EffectTimeout));
  EXPECT_EQ(editor.Entries(Control::lstItem)[3], std::string(AttrName[3]) + "--250");
  Put(bow, WeaponAttrStart + AttrStride * 3, -250);
  EditEntry(editor, 46, "90210");
  Put(bow, WeaponAttrStart + AttrStride * 46, 90210);

  editor.Select(Control::cbBowDef, 3);
  Put(bow, ArrowHeadOffset, 3);
  editor.Select(Control::cbBowCount, 8);
  Put(bow, ArrowPatternOffset, 8);
  editor.SetText(Control::txtBowSpd, "12.5");
  Put(bow, ArrowSpeedOffset, 12);
  editor.Tick(Control::ckBow);
  ASSERT_TRUE(WaitUntil([&] { return editor.CheckState(Control::ckBow) == BST_CHECKED; }, EffectTimeout));
  Put(bow, ArrowPierceOffset, 1);

  SaveExpectingSuccess();
  EXPECT_EQ(Differences(want, AllRecords(game)), "");
}

TEST_F(ItemWriting, EveryOtherKindTakesOnlyTheFieldsOfItsKind) {
  // A bow read first leaves its arrow values in the arrow controls, which the other kinds must not write.
  OpenAndRead(game, editor, LongBow);
  editor.Select(Control::cbBowDef, 2);
  editor.SetText(Control::txtBowSpd, "77");

  for (Item item : {Sword, Mail, Ring}) {
    const ScenarioItem& record = game.Items()[item];
    SCOPED_TRACE(record.name);
    OpenAndRead(game, editor, item);
    ASSERT_FALSE(editor.Enabled(Control::frmBow));
    std::vector<Bytes> want = AllRecords(game);
    const std::int32_t kind = record.Long(ItemKindOffset);
    const std::int32_t attrStart = AttrStart(kind).value();

    editor.Select(Control::cbItemColor, 2);
    Put(want[item], ColorIndexOffset, 2);
    // An accessory shows its boxes with "0" and takes no base stats, whatever they hold.
    for (int slot = 0; slot < BaseStatCount; ++slot) {
      editor.SetText(txtItemNum(slot), std::to_string(-(700 + slot)));
      if (HasBaseStats(kind)) Put(want[item], BaseStatOffset + BaseStatStride * slot, -(700 + slot));
    }
    EditEntry(editor, 0, "777");
    Put(want[item], attrStart, 777);
    EditEntry(editor, 46, "-4321");
    Put(want[item], attrStart + AttrStride * 46, -4321);

    SaveExpectingSuccess();
    EXPECT_EQ(Differences(want, AllRecords(game)), "");
  }
}

// The boxes of an accessory stand for no value of the item: they take no typing, and a save writes
// nothing for them and says so of nothing else.
TEST_F(ItemWriting, TheBoxesOfAnAccessoryTakeNoInput) {
  OpenAndRead(game, editor, Ring);
  const std::vector<Bytes> want = AllRecords(game);
  for (int slot = 0; slot < BaseStatCount; ++slot) EXPECT_FALSE(editor.Usable(txtItemNum(slot))) << slot;
  EXPECT_TRUE(editor.Usable(Control::lstItem));
  EXPECT_TRUE(editor.Usable(Control::cbItemColor));
  editor.ClickAt(txtItemNum(0));
  editor.Type("77");
  EXPECT_TRUE(NoBox(editor));
  Sleep(DWORD(std::chrono::milliseconds(QuietPeriod).count()));
  EXPECT_EQ(editor.Text(txtItemNum(0)), "0");
  EXPECT_NE(editor.Focus(), editor.Find(txtItemNum(0)));

  SaveExpectingSuccess();
  EXPECT_EQ(Differences(want, AllRecords(game)), "");
}

TEST_F(ItemWriting, MedicineAndSpecialItemsAreRefusedAfterTheColour) {
  for (Item item : {Potion, Key}) {
    SCOPED_TRACE(game.Items()[item].name);
    OpenAndRead(game, editor, item);
    ASSERT_TRUE(editor.Entries(Control::lstItem).empty());
    std::vector<Bytes> want = AllRecords(game);
    editor.Select(Control::cbItemColor, 3);
    Put(want[item], ColorIndexOffset, 3);
    editor.SetText(txtItemNum(0), "123");

    const auto box = Press(editor, Control::CmdSave);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "无法修改此类物品!");
    EXPECT_EQ(box->title, "Vexmora");
    EXPECT_EQ(box->icon, "information");
    EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
    CloseExpectingItemOpen(*box);
    EXPECT_EQ(Differences(want, AllRecords(game)), "");
  }
}

TEST_F(ItemWriting, LettersInABaseStatBoxStopTheSaveBeforeAnythingIsWritten) {
  OpenAndRead(game, editor, Sword);
  std::vector<Bytes> want = AllRecords(game);
  editor.Select(Control::cbItemColor, 0);
  for (int slot = 0; slot < BaseStatCount; ++slot)
    editor.SetText(txtItemNum(slot), std::to_string(900 + slot));
  editor.SetText(txtItemNum(5), "abc");
  EditEntry(editor, 0, "1");

  auto box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "魔命:类型不匹配");
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "error");
  EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
  CloseExpectingItemOpen(*box);
  EXPECT_EQ(Differences(want, AllRecords(game)), "");

  // Everything the user entered is still there: mending the one box lets the save through.
  EXPECT_EQ(editor.Text(txtItemNum(5)), "abc");
  EXPECT_EQ(editor.Entries(Control::lstItem)[0], std::string(AttrName[0]) + "-1");
  editor.SetText(txtItemNum(5), "905");
  Put(want[Sword], ColorIndexOffset, 0);
  for (int slot = 0; slot < BaseStatCount; ++slot)
    Put(want[Sword], BaseStatOffset + BaseStatStride * slot, 900 + slot);
  Put(want[Sword], WeaponAttrStart, 1);
  SaveExpectingSuccess();
  EXPECT_EQ(Differences(want, AllRecords(game)), "");
}

TEST_F(ItemWriting, WithoutEditsEveryFieldGetsBackWhatWasReadEvenValuesTheListsLack) {
  for (Item item : {LongBow, Sword, Mail, Ring, OddBow}) {
    const ScenarioItem& record = game.Items()[item];
    SCOPED_TRACE(record.name);
    OpenAndRead(game, editor, item);
    // The game changes every byte of the record but its kind and class meanwhile: only what the save writes
    // comes back.
    const Bytes read = RecordBytes(game, item);
    game.WriteBytes(game.Records()[item], Scrambled(read));
    std::vector<Bytes> want = AllRecords(game);
    for (std::int32_t field : SavedFields(record))
      std::copy_n(read.begin() + field, sizeof(std::int32_t), want[item].begin() + field);

    SaveExpectingSuccess();
    EXPECT_EQ(Differences(want, AllRecords(game)), "");
  }
}

TEST_F(ItemWriting, AnItemFreedOrAGameEndedAfterReadingGivesAnErrorAndNoSuccess) {
  OpenAndRead(game, editor, Mail);
  std::vector<Bytes> before = AllRecords(game);
  ASSERT_TRUE(game.FreeItem(Mail));
  auto box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  // Where the platform still reads the freed memory, it holds no armour any more.
  EXPECT_TRUE(box->text == RecordUnreadText || box->text == ItemChangedText) << box->text;
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "error");
  CloseExpectingItemOpen(*box);
  for (int item : {LongBow, Sword, Ring, Potion, Key, OddBow}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(Differences(before[item], RecordBytes(game, item)), "");
  }

  OpenAndRead(game, editor, Ring);
  game.End();
  box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, GameEndedMessage);
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "error");
  ASSERT_TRUE(editor.Press(*box, IDOK));
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);
  EXPECT_TRUE(editor.Running());
}

}  // namespace
