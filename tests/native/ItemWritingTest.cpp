/*
 * Runs saves of an item from the window into a fake game memory and checks what reached the
 * memory, the message shown, the state of the controls and the save history. A test builds a
 * session as it stands after a read, edits the form or alters the fake game, calls Save and then
 * looks at the log. A save first converts the values and works out the addresses, then reads the
 * record once as a block to check that it still holds the same sort of item, and only then writes.
 * A write that fails makes it put back the fields already written. A save that changed nothing in
 * the end leaves no history entry.
 */
#include "item/ItemWriting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ItemFixture.h"
#include "item/AttrEntry.h"

namespace {

using Op = FakeGameMemory::Op;
// What moved, where, the value, and how many bytes.
using Transfer = std::tuple<Op, std::uint32_t, std::int32_t, std::uint32_t>;

// Flattens the log into tuples, which compare and print as a whole. Whether a transfer succeeded
// is left out, so tests of refused writes look at the log entries themselves.
std::vector<Transfer> Transfers(const FakeGameMemory& memory) {
  std::vector<Transfer> transfers;
  for (const auto& t : memory.log) transfers.emplace_back(t.op, t.address, t.value, t.size);
  return transfers;
}

Transfer Written(std::uint32_t address, std::int32_t value) { return {Op::WriteLong, address, value, 4}; }
// The one read of a save, whatever the kind: the record from its kind to the end of a weapon's last
// attribute, the last byte the editor knows of any record.
Transfer BlockRead(std::uint32_t pointer) {
  // The end is 276 + 12 * 46 + 4 = 832, so with the kind at 12 the block is 820 bytes long.
  // Shorter records are read at this length too. The value is 0 because a block read carries no
  // single number.
  constexpr std::int32_t weaponEnd = WeaponAttrStart + 12 * 46 + 4;
  return {Op::ReadBytes, pointer + ItemKindOffset, 0, std::uint32_t(weaponEnd - ItemKindOffset)};
}

// The record's bytes, to compare before and after.
std::vector<std::uint8_t> RecordBytes(const ItemGame& game) {
  // Peeking adds no block read to the log: the test of refused writes calls this twice and still
  // counts a single ReadBytes.
  std::vector<std::uint8_t> bytes;
  for (std::int32_t offset = 0; offset < ItemRecordSize; ++offset)
    bytes.push_back(game.memory.PeekByte(game.At(offset)));
  return bytes;
}

// Keeps the order of the writes and includes those the game refused.
std::vector<std::uint32_t> WriteAddresses(const FakeGameMemory& memory) {
  std::vector<std::uint32_t> addresses;
  for (const auto& t : memory.Of(Op::WriteLong)) addresses.push_back(t.address);
  return addresses;
}

// The game is moved into the session, so a test that changes the record later must do it through
// s.game. The log holds nothing of the earlier read, so it can be compared with the transfers of
// the save alone.
ItemSession ReadSession(ItemGame game) { return ItemSession(std::move(game), ItemSession::AfterRead{}); }

TEST(ItemWritingTest, ARangedWeaponGoesBackFieldByFieldInOrder) {
  ItemSession s = ReadSession(ItemGame::RangedWeapon());
  s.form.SetListIndex(Control::cbItemColor, 2);
  // Each field gets a value of its own, 500 to 522 here and -1 to -47 for the attributes, so two
  // fields written to each other's place would show.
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
  // Runs while the message box is up, the only moment at which the state behind it can be seen:
  // the controls are disabled once it has closed.
  s.dialogs.onShow = [&] {
    enabledWhileShown = {s.form.Enabled(Control::CmdSave), s.form.Enabled(Control::FrmHero)};
    heldWhileShown = s.form.Held();
  };
  // Drops the drawing caused by the edits above, so that the counts at the end belong to the save.
  s.form.ForgetDrawing();
  s.Save();

  // One read of the record, from the kind to the last attribute, before the first write: the kind and
  // the weapon class are checked and every field to be written kept.
  const std::uint32_t p = RecordAt;
  std::vector<Transfer> expected = {BlockRead(p), Written(p + 24, 2)};
  for (int slot = 0; slot < BaseStatCount; ++slot)
    expected.push_back(Written(p + 144 + 4 * slot, 500 + slot));
  for (int h = 0; h < AttrCount; ++h) expected.push_back(Written(p + 276 + 12 * h, -h - 1));
  // The arrow fields are written last although their offsets, 252 to 268, lie before the
  // attributes at 276. The order of writing is thus not the order in the record.
  expected.insert(expected.end(),
                  {Written(p + 252, 3), Written(p + 256, 8), Written(p + 260, 44), Written(p + 268, 0)});
  EXPECT_EQ(Transfers(s.game.memory), expected);
  // One colour, 23 base stats, 47 attributes and 4 arrow fields.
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

// attrStart is a literal, so a wrong result of the lookup cannot agree with itself here.
struct KindCase {
  const char* name;
  std::int32_t kind;
  bool baseStats;
  std::int32_t attrStart;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

const KindCase kinds[] = {
    {"weapon", Weapon, true, 276},
    {"armour", Armour, true, 236},
    {"accessory", Accessory, false, 148},
};

class ItemKindWriteTest : public testing::TestWithParam<KindCase> {};

// Nothing is edited, so each write must carry what the record already held. This weapon is not a
// ranged one, so no arrow field is expected: a weapon or armour makes 71 writes, an accessory 48.
TEST_P(ItemKindWriteTest, WritesTheFieldsOfTheKindUnchanged) {
  const KindCase& c = GetParam();
  ItemSession s = ReadSession(ItemGame(c.kind));
  s.Save();

  std::vector<std::uint32_t> expected = {RecordAt + 24};
  if (c.baseStats)
    for (int slot = 0; slot < BaseStatCount; ++slot) expected.push_back(RecordAt + 144 + 4 * slot);
  for (int h = 0; h < AttrCount; ++h) expected.push_back(RecordAt + c.attrStart + 12 * h);
  EXPECT_EQ(WriteAddresses(s.game.memory), expected);
  // MarkOf gives the number the fake record holds at an offset, which differs from field to field.
  // The colour is the exception and holds 1.
  for (const auto& write : s.game.memory.Of(Op::WriteLong))
    EXPECT_EQ(write.value,
              write.address == RecordAt + 24 ? 1 : MarkOf(std::int32_t(write.address - RecordAt)));
  // The fields are not read one by one; the block read supplies them all.
  EXPECT_EQ(s.game.memory.Of(Op::ReadLong).size(), 0u);
  EXPECT_EQ(Transfers(s.game.memory).front(), BlockRead(RecordAt));
  EXPECT_EQ(s.game.memory.Of(Op::ReadBytes).size(), 1u);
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

// Only 4 and 5 count as ranged, which gives the cases a pair on each side.
constexpr std::int32_t Sword = 1, Bow = 4, Crossbow = 5, Staff = 6;

// An item counts as changed when its kind differs or when a weapon passes between ranged and not
// ranged, because its set of fields is then another. A bow of class 4 turned into class 5 keeps
// the same fields, so the save goes ahead. For armour the class plays no part. Medicine to special
// item counts as changed although neither kind has attributes.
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
  // A colour other than the one in the record, so a write that slipped through would alter the
  // bytes compared below.
  s.form.SetListIndex(Control::cbItemColor, 3);
  // Only the record changes here; the window still shows the item read before.
  s.game.Set(ItemKindOffset, c.nowKind);
  s.game.Set(WeaponClassOffset, c.nowClass);
  // Taken after the change, since the save has to leave the new item alone and not bring back the
  // old one.
  const std::vector<std::uint8_t> before = RecordBytes(s.game);
  s.Save();

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  if (!c.changed) {
    EXPECT_EQ(s.dialogs.messages[0].title, "写入成功");
    return;
  }
  EXPECT_TRUE(s.game.memory.Of(Op::WriteLong).empty());
  EXPECT_EQ(RecordBytes(s.game), before);
  EXPECT_TRUE(s.history.Empty());
  EXPECT_EQ(s.dialogs.messages[0].text, "游戏中的这件物品已经改变,未写入任何数值,请重新读取物品!");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(s.dialogs.messages[0].title, "Vexmora");
  // A successful save disables these two; after a refusal they stay enabled.
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
}

INSTANTIATE_TEST_SUITE_P(Changes, ItemChangedTest, testing::ValuesIn(changes), CaseName());

class ItemRefusedKindTest : public testing::TestWithParam<std::int32_t> {};

// These kinds have no attribute block, so the colour is the only field a save can write. The
// message still says that the item cannot be modified, and the controls stay enabled.
TEST_P(ItemRefusedKindTest, WritesOnlyTheColourAndRefuses) {
  ItemSession s = ReadSession(ItemGame(GetParam()));
  s.form.SetListIndex(Control::cbItemColor, 3);
  s.Save();

  const std::vector<Transfer> expected = {BlockRead(RecordAt), Written(RecordAt + 24, 3)};
  EXPECT_EQ(Transfers(s.game.memory), expected);
  // The colour write is a save of its own, which can be taken back.
  ASSERT_EQ(SaveCount(s.history), 1u);
  const SavedItem& save = s.history.Newest();
  EXPECT_EQ(save.left.kind, GetParam());
  ASSERT_EQ(save.Changed().size(), 1u);
  EXPECT_EQ(save.Changed()[0].id, ColourField().id);
  // Found is the value before the save and left the one after it: 1 and 3. Undoing needs both
  // kept.
  EXPECT_EQ(save.Found(ColourField()), 1);
  EXPECT_EQ(save.left[ColourField()], 3);
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "无法修改此类物品!");
  EXPECT_EQ(s.dialogs.messages[0].title, "Vexmora");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Information);
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemRefusedKindTest, testing::Values(Medicine, SpecialItem, 9, -1));

// edit makes one change in the form; offset and value say what the record must then hold.
struct ValueCase {
  const char* name;
  std::function<void(FakeForm&)> edit;
  std::int32_t offset;
  std::int32_t value;
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

// An entry is a name, a separating minus and the number, so "魔法攻击力--5" gives -5 and not 5. Without
// a separator the whole text is the number. A fraction does not stop the save: 12.5 arrives as 12.
// With no colour selected the list index of -1 is written as it is.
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
  // Read back from the record, so the value and the place are checked together.
  EXPECT_EQ(s.game.Get(GetParam().offset), GetParam().value);
  EXPECT_EQ(s.dialogs.messages.at(0).title, "写入成功");
}

INSTANTIATE_TEST_SUITE_P(Values, ItemValueWriteTest, testing::ValuesIn(values), CaseName());

// A value that does not convert, in any field of a ranged weapon: the save names it and makes no
// transfer at all, the colour's neither, and the item stays open for the user to mend it, with the focus
// on the value's control (an attribute's entry selected); a box that is never shown cannot have it.
struct StopCase {
  const char* name;
  std::function<void(FakeForm&)> spoil;
  std::string message;
  std::optional<Control> focus;  // nothing: where it was
  std::optional<int> selects;    // the entry of lstItem selected then
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

// Removes at the same index each time, because the entries behind it move up. With first at 20,
// entries 0 to 19 stay.
void EraseEntriesFrom(FakeForm& form, int first) {
  while (form.ListCount(Control::lstItem) > first) form.RemoveItem(Control::lstItem, first);
}

// 2147483648 and -2147483649 are the nearest numbers outside a signed 32-bit value, one at each
// end. In the short list attribute 20 is the first without an entry, so the message names it and
// no entry can be selected. The bad arrow speed comes 74th of 75 values, which shows that the good
// ones before it are not written first.
const StopCase stops[] = {
    {"letters in a box", [](FakeForm& f) { f.SetText(txtItemNum(3), "abc"); }, "回避:类型不匹配",
     txtItemNum(3), std::nullopt},
    {"empty hidden box", [](FakeForm& f) { f.SetText(txtItemNum(12), ""); }, "基本属性12:类型不匹配",
     std::nullopt, std::nullopt},
    {"box past the range", [](FakeForm& f) { f.SetText(txtItemNum(0), "2147483648"); }, "攻击:溢出",
     txtItemNum(0), std::nullopt},
    {"letters in an entry", [](FakeForm& f) { f.SetListText(Control::lstItem, 10, "最大HP-x"); },
     "属性“最大HP”:类型不匹配", Control::lstItem, 10},
    {"an entry past the range", [](FakeForm& f) { f.SetListText(Control::lstItem, 45, "透--2147483649"); },
     "属性“透”:溢出", Control::lstItem, 45},
    {"a short list", [](FakeForm& f) { EraseEntriesFrom(f, 20); }, "属性“反射发生率”:类型不匹配",
     Control::lstItem, std::nullopt},
    {"arrow speed, the last value but one", [](FakeForm& f) { f.SetText(Control::txtBowSpd, "快"); },
     "箭支速度:类型不匹配", Control::txtBowSpd, std::nullopt},
};

class ItemSaveStopTest : public testing::TestWithParam<StopCase> {};

TEST_P(ItemSaveStopTest, NamesTheFieldAndWritesNothing) {
  const StopCase& c = GetParam();
  ItemSession s = ReadSession(ItemGame::RangedWeapon());
  s.form.SetListIndex(Control::cbItemColor, 3);
  c.spoil(s.form);
  // Puts the focus on the save button, so that a case without a control of its own can show that
  // the focus stayed there.
  s.form.SetFocus(Control::CmdSave);
  FormSnapshot shown = Snapshot(s.form);
  s.Save();

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, c.message);
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(s.dialogs.messages[0].title, "Vexmora");
  // Not even the block read was made, so the values are converted before the game is touched.
  EXPECT_TRUE(s.game.memory.log.empty());
  EXPECT_TRUE(s.history.Empty());
  // The selection in the attribute list is the one difference allowed in the window, so it is
  // entered into the snapshot before comparing. The focus is checked separately.
  if (c.focus == Control::lstItem) shown.selections[0] = c.selects.value_or(-1);
  EXPECT_TRUE(Snapshot(s.form) == shown);
  EXPECT_EQ(s.form.Focus(), c.focus.value_or(Control::CmdSave));
}

INSTANTIATE_TEST_SUITE_P(Stops, ItemSaveStopTest, testing::ValuesIn(stops), CaseName());

// A write of a ranged weapon's save that the game refuses: the fields written before it get back what
// they held, newest first, and the record is byte for byte as it was.
struct RefusedWriteCase {
  const char* name;
  std::int32_t offset;  // the field whose write fails
  std::size_t before;   // the fields written before it
  std::string field;
  friend void PrintTo(const RefusedWriteCase& c, std::ostream* os) { *os << c.name; }
};

// The counts follow from the order of writing. Base stat 5 comes after the colour and slots 0 to
// 4, which makes 6; attribute 20 after 1 + 23 + 20 = 44 fields; arrow pierce after all the other
// 74.
const RefusedWriteCase refusedWrites[] = {
    {"the first, the colour", ColorIndexOffset, 0, "物品颜色:"},
    {"a base stat in the middle", BaseStatOffset + 4 * 5, 6, "魔命:"},
    {"an attribute in the middle", WeaponAttrStart + 12 * 20, 44, "属性“反射发生率”:"},
    {"the last, arrow pierce", ArrowPierceOffset, 74, "箭支贯穿:"},
};

class ItemSaveRefusedWriteTest : public testing::TestWithParam<RefusedWriteCase> {};

TEST_P(ItemSaveRefusedWriteTest, PutsBackWhatWasWrittenAndSaysTheItemIsAsItWas) {
  const RefusedWriteCase& c = GetParam();
  ItemSession s = ReadSession(ItemGame::RangedWeapon());
  s.form.SetListIndex(Control::cbItemColor, 3);
  for (int slot = 0; slot < BaseStatCount; ++slot) s.form.SetText(txtItemNum(slot), std::to_string(-slot));
  for (int h = 0; h < AttrCount; ++h)
    s.form.SetListText(Control::lstItem, h, AttrEntry(h, std::to_string(h)));
  s.form.SetText(Control::txtBowSpd, "99");
  // Taken after the edits, which touch only the form, so these are the bytes the record must
  // return to.
  const std::vector<std::uint8_t> before = RecordBytes(s.game);
  // Only the write at this address fails. The others still work, so the fields can be put back.
  s.game.memory.failWrites.insert(s.game.At(c.offset));
  s.Save();

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text,
            c.field + "写入失败,游戏可能已关闭,或物品已不在原处!物品保持原样,没有数值被改变!");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(RecordBytes(s.game), before);
  // The writes that went through, the one refused, then the same fields again, newest first, with what
  // the one read before them found.
  const std::vector<FakeGameMemory::Transfer> writes = s.game.memory.Of(Op::WriteLong);
  // With 44 fields written before the failure there are 44 + 1 + 44 = 89 writes.
  ASSERT_EQ(writes.size(), 2 * c.before + 1);
  EXPECT_EQ(writes[c.before].address, s.game.At(c.offset));
  EXPECT_FALSE(writes[c.before].ok);
  // With 6 writes before the refused one, that one has index 6; write 7 then goes to the address
  // of write 5, and write 12 to that of write 0.
  for (std::size_t k = 0; k < c.before; ++k) {
    EXPECT_EQ(writes[c.before + 1 + k].address, writes[c.before - 1 - k].address) << k;
    EXPECT_TRUE(writes[c.before + 1 + k].ok) << k;
  }
  // The old values come from the block read made before the writes; there is no second read to
  // fetch them.
  EXPECT_EQ(s.game.memory.Of(Op::ReadBytes).size(), 1u);
  EXPECT_TRUE(s.history.Empty());
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
}

INSTANTIATE_TEST_SUITE_P(Fields, ItemSaveRefusedWriteTest, testing::ValuesIn(refusedWrites), CaseName());

// The record's memory goes away half way: the fields cannot be put back either, and the message says how
// many of them the item has changed.
TEST(ItemWritingTest, AWriteFailingHalfWayThatCannotBePutBackSaysTheItemIsPartChanged) {
  ItemSession s = ReadSession(ItemGame(Armour));
  // The eleventh write, base stat 9, is the first to fail, and every write after it fails as well.
  s.game.memory.writesLeft = 10;  // the colour and base stats 0 to 8
  s.Save();
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(
      s.dialogs.messages[0].text,
      "步速:写入失败,游戏可能已关闭,或物品已不在原处!有10项数值未能恢复,物品已部分改变,请重新读取物品!");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  // Ten writes that went through, the one that failed and ten attempts to put fields back. A
  // failed attempt does not stop the rest, so the message can give the number still changed.
  EXPECT_EQ(s.game.memory.Of(Op::WriteLong).size(), 21u);
  EXPECT_TRUE(s.history.Empty());
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
  // A failed write does not detach the editor from the game.
  EXPECT_EQ(s.hGameProcess.Handle(), AttachedHandle);
}

TEST(ItemWritingTest, AnUnreadableRecordStopsBeforeTheFirstWrite) {
  ItemSession accessory = ReadSession(ItemGame(Accessory));
  // The two sessions fail at different bytes, the kind and the weapon class, but both lie in the
  // one block. Either is enough to lose the whole read, and with it the check and the old values.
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
              "无法读取游戏中的这件物品,游戏可能已关闭,或物品已不在原处!未写入任何数值,请重新读取物品!");
    EXPECT_TRUE(s->form.Enabled(Control::CmdSave));
    EXPECT_TRUE(s->form.Enabled(Control::FrmHero));
  }
}

TEST(ItemWritingTest, AGoneRecordIsNotReportedAsSuccessAndTheGameStaysAttached) {
  ItemSession s = ReadSession(ItemGame(Armour));
  // The memory goes after the item was read, so the window is full and only the save can notice.
  s.game.memory.Unmap(s.game.pointer, ItemRecordSize);
  s.Save();
  ASSERT_EQ(s.game.memory.log.size(), 1u);  // the block read, which failed
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  // No handle was closed, so the game can be used again without attaching anew.
  EXPECT_TRUE(s.platform.closed.empty());
  EXPECT_EQ(s.hGameProcess.Handle(), AttachedHandle);
}

TEST(ItemWritingTest, AnAddressPastTheRangeIsAnOverflow) {
  // A weapon just below 2^31 - 1 whose base stats would wrap. A read of it fails on the same sum, so
  // the window stands as if it had been read. The sum is found before any transfer.
  const std::uint32_t pointer = 0x7FFFFFFFu - 80;
  // Made without AfterRead, so the lines below set by hand what a read would have left: the item
  // base 72 past the pointer, a colour and the 47 attribute entries.
  ItemSession s{ItemGame(Weapon, pointer)};
  s.state.ItemBase = GameAddress(pointer + 72);
  s.form.SetListIndex(Control::cbItemColor, 1);
  for (const ItemField& attr : FieldsOf(FieldGroup::Attr))
    s.form.AddItem(Control::lstItem, AttrEntry(attr.index, "0"));
  s.Save();

  EXPECT_TRUE(s.game.memory.log.empty());
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "攻击:溢出");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
}

// Values the controls have no entry or state for, read from a ranged weapon.
ItemGame UnshownValues() {
  // The colour and arrow head lists have 4 entries and the pattern list 9, so 7, -3 and 12 match
  // none of them. An arrow pierce of 5 is neither 0 nor 1, the values of an unticked and a ticked
  // box.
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
  // The extra entry stands right behind the regular ones, so its index is the length of the list,
  // 4, and says nothing about the value 7. A save must therefore write the number shown and not
  // the index.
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
    // The record held these values before the save, so reading them back does not prove a write.
    // The log is searched for one at the same address with the same value.
    bool written = false;
    for (const auto& write : s.game.memory.Of(Op::WriteLong))
      if (write.address == s.game.At(offset)) written = write.value == value;
    EXPECT_TRUE(written) << offset;
  }
}

TEST(ItemRawValueTest, ChangesByTheUserAreWritten) {
  ItemSession s = ReadSession(UnshownValues());
  s.form.SetListIndex(Control::cbItemColor, 1);
  // Clearing the selection is a change too: -1 is written in place of the -3 read. The arrow
  // pattern is left alone and keeps its 12.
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
  // A click on a greyed box leads to ticked, never back to greyed, so the unshown number cannot be
  // restored by clicking.
  for (auto [before, after] : {std::pair{CheckState::Unticked, CheckState::Ticked},
                               std::pair{CheckState::Ticked, CheckState::Unticked},
                               std::pair{CheckState::Greyed, CheckState::Ticked}}) {
    FakeForm form;
    form.SetCheck(Control::ckBow, before);
    ckBow_Click(form);
    EXPECT_EQ(form.Check(Control::ckBow), after) << int(before);
  }

  ItemSession s = ReadSession(UnshownValues());
  // The box starts greyed for 5. The first click ticks it and 1 is saved; the second unticks it
  // and 0 is saved, with no read between the two.
  ckBow_Click(s.form);
  s.Save();
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 1);
  ckBow_Click(s.form);
  s.Save();
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 0);
}

TEST(ItemRawValueTest, TheNextReadRemovesTheExtraEntries) {
  ItemSession s = ReadSession(UnshownValues());
  // Only the colour is again outside its list, so one extra entry must be replaced while those of
  // the arrow head and pattern must go.
  for (auto [offset, value] : {std::pair{ColorIndexOffset, -2}, std::pair{ArrowHeadOffset, 1},
                               std::pair{ArrowPatternOffset, 0}, std::pair{ArrowPierceOffset, 2}})
    s.game.Set(offset, value);
  s.Read();

  EXPECT_EQ(s.form.Entries(Control::cbItemColor).back(), "-2");
  // One more than the regular colours: the entry for -2 has taken the place of the one for 7
  // instead of joining it.
  EXPECT_EQ(s.form.ListCount(Control::cbItemColor), int(ColourList.size()) + 1);
  EXPECT_EQ(s.form.ListCount(Control::cbBowDef), int(ArrowHeadList.size()));
  EXPECT_EQ(s.form.ListIndex(Control::cbBowDef), 1);
  EXPECT_EQ(s.form.ListCount(Control::cbBowCount), int(ArrowPatternList.size()));
  EXPECT_EQ(s.form.ListIndex(Control::cbBowCount), 0);
  EXPECT_EQ(s.form.Check(Control::ckBow), CheckState::Greyed);
  EXPECT_FALSE(s.state.unshownArrowPierce);

  s.game.memory.log.clear();
  s.Save();
  // The number is written from the new entry, so nothing of the first read's 7 is left.
  EXPECT_EQ(s.game.Get(ColorIndexOffset), -2);
  EXPECT_EQ(s.game.Get(ArrowPierceOffset), 2);
}

}  // namespace
