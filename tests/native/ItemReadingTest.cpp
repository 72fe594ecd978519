/*
 * Checks how the editor reads an item out of the game's memory and shows it in its window. Each
 * test prepares a fake game, hands it to an ItemSession, presses Read and then compares the form,
 * the state, the messages and the log of memory transfers. The successful reads cover the kinds of
 * item, the order of the fields and unusual values. The failure cases spoil the game after a good
 * read and expect an error message with form and state left as they were.
 */
#include "item/ItemReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ItemFixture.h"
#include "item/AttrEntry.h"

namespace {

using Op = FakeGameMemory::Op;

// Builds the expected list from the fake game's own values, so the tests need not know what the
// fixture filled in. Entry h comes from attrStart + AttrStride * h.
std::vector<std::string> AttrEntriesOf(const ItemGame& game, std::int32_t attrStart) {
  std::vector<std::string> entries;
  for (int h = 0; h < AttrCount; ++h)
    entries.push_back(AttrEntry(h, std::to_string(game.Get(attrStart + AttrStride * h))));
  return entries;
}

// With read false the boxes must show "0", not keep the numbers of an earlier item.
void ExpectBaseStats(const FakeForm& form, const ItemGame& game, bool read) {
  for (int slot = 0; slot < BaseStatCount; ++slot)
    EXPECT_EQ(form.Text(txtItemNum(slot)),
              read ? std::to_string(game.Get(BaseStatOffset + BaseStatStride * slot)) : "0")
        << "slot " << slot;
}

struct KindCase {
  const char* name;
  std::int32_t kind;
  std::int32_t weaponClass;
  const char* caption;
  bool baseStats;
  // Where the attributes begin in the record, which differs by kind; nullopt for an item without
  // an attribute list.
  std::optional<std::int32_t> attrStart;
  bool ranged;
  // The exact number of memory reads for one pass, so a superfluous read fails the test as well as
  // a missing one.
  std::size_t reads;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

// The read counts add up from the parts. Pointer slot, kind and colour make 3, which is all that
// medicine needs. The 47 attributes bring an accessory to 50, and the 23 base stats bring armour
// to 73. A weapon also reads its class, giving 74, and classes 4 and 5 add four arrow fields,
// giving 78. Armour of class 4 and medicine of class 5 show that the class makes only weapons
// ranged.
const KindCase kinds[] = {
    {"weapon class 4", Weapon, 4, "物品种类:武器", true, 276, true, 78},
    {"weapon class 5", Weapon, 5, "物品种类:武器", true, 276, true, 78},
    {"weapon class 6", Weapon, 6, "物品种类:武器", true, 276, false, 74},
    {"weapon class 3", Weapon, 3, "物品种类:武器", true, 276, false, 74},
    {"armour of class 4", Armour, 4, "物品种类:防具", true, 236, false, 73},
    {"accessory", Accessory, 5, "物品种类:饰品", false, 148, false, 50},
    {"medicine", Medicine, 5, "物品种类:药品", false, std::nullopt, false, 3},
    {"special item", SpecialItem, 5, "物品种类:特殊物品", false, std::nullopt, false, 3},
    {"kind 9", 9, 5, "物品种类:其它", false, std::nullopt, false, 3},
    {"kind -1", -1, 5, "物品种类:其它", false, std::nullopt, false, 3},
};

class ItemKindReadTest : public testing::TestWithParam<KindCase> {};

TEST_P(ItemKindReadTest, ShowsTheItemAndEnablesSaving) {
  const KindCase& c = GetParam();
  ItemGame game(c.kind);
  game.Set(WeaponClassOffset, c.weaponClass);
  game.Set(ColorIndexOffset, 3);
  ItemSession s(std::move(game));
  // What an earlier item left, which every pass replaces.
  s.form.SetEnabled(Control::frmBow, !c.ranged);
  // Each control starts in the opposite of its expected state, so a pass that forgot to set it
  // would be caught.
  s.form.SetEnabled(Control::lstItem, !c.attrStart);
  for (int slot = 0; slot < BaseStatCount; ++slot) {
    s.form.SetText(txtItemNum(slot), "7");
    s.form.SetEnabled(txtItemNum(slot), !c.baseStats);
  }
  s.form.AddItem(Control::lstItem, "攻击力-7");
  // Drops the drawing recorded during the setup above, so that the drawing checks below see only
  // what Read does.
  s.form.ForgetDrawing();

  s.Read();

  EXPECT_EQ(s.form.Text(Label1(0)), c.caption);
  ExpectBaseStats(s.form, s.game, c.baseStats);
  // For a kind without attributes the expected list is empty, so the entry added above must be
  // gone too.
  EXPECT_EQ(s.Entries(), c.attrStart ? AttrEntriesOf(s.game, *c.attrStart) : std::vector<std::string>{});
  EXPECT_EQ(s.form.Enabled(Control::frmBow), c.ranged);
  // The controls of values the item does not have take no input.
  for (int slot = 0; slot < BaseStatCount; ++slot)
    EXPECT_EQ(s.form.Enabled(txtItemNum(slot)), c.baseStats) << "slot " << slot;
  EXPECT_EQ(s.form.Enabled(Control::lstItem), c.attrStart.has_value());
  EXPECT_TRUE(s.form.Enabled(Control::cbItemColor));
  EXPECT_EQ(s.form.ListIndex(Control::cbItemColor), 3);
  EXPECT_EQ(s.state.ItemBase, GameAddress(RecordAt + 72));
  EXPECT_TRUE(s.form.Enabled(Control::CmdSave));
  EXPECT_TRUE(s.form.Enabled(Control::FrmHero));
  EXPECT_TRUE(s.form.Redraws(Control::lstItem));
  // Every change made with the window's drawing held, which the end releases to draw it once.
  EXPECT_EQ(s.form.drawnChanges, std::vector<Control>{});
  EXPECT_EQ(s.form.windowDraws, 1);
  EXPECT_FALSE(s.form.Held());
  EXPECT_TRUE(s.dialogs.messages.empty());

  EXPECT_EQ(s.game.memory.log.size(), c.reads);
  // Showing an item must not write to the game, so each logged transfer has to be a read that
  // succeeded.
  for (const auto& transfer : s.game.memory.log) {
    EXPECT_EQ(transfer.op, Op::ReadLong);
    EXPECT_TRUE(transfer.ok);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemKindReadTest, testing::ValuesIn(kinds), CaseName());

// Compares the whole address log in order: the pointer slot first, since the other addresses
// depend on it, then the kind, which decides what follows. The field offsets are written as plain
// numbers, so a layout constant changed by mistake shows up here.
TEST(ItemReadingTest, ReadsEachFieldOnceInThePassOrder) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();

  std::vector<std::uint32_t> expected = {std::uint32_t(ItemPtrSlot), RecordAt + 12};
  for (int slot = 0; slot < BaseStatCount; ++slot) expected.push_back(RecordAt + 144 + 4 * slot);
  for (int h = 0; h < AttrCount; ++h) expected.push_back(RecordAt + 276 + 12 * h);
  for (std::uint32_t offset : {16, 252, 256, 260, 268, 24}) expected.push_back(RecordAt + offset);
  std::vector<std::uint32_t> addresses;
  for (const auto& transfer : s.game.memory.log) addresses.push_back(transfer.address);
  EXPECT_EQ(addresses, expected);
}

TEST(ItemReadingTest, ShowsTheArrowFieldsOfARangedWeapon) {
  ItemSession s(ItemGame::RangedWeapon(4));
  s.Read();
  EXPECT_EQ(s.form.ListIndex(Control::cbBowDef), 2);
  EXPECT_EQ(s.form.ListIndex(Control::cbBowCount), 7);
  EXPECT_EQ(s.form.Text(Control::txtBowSpd), "33");
  EXPECT_EQ(s.form.Check(Control::ckBow), CheckState::Ticked);
}

TEST(ItemReadingTest, ArrowPierceStatesShowAsTheCheckBox) {
  for (auto [value, state] : {std::pair{0, CheckState::Unticked}, std::pair{1, CheckState::Ticked},
                              std::pair{2, CheckState::Greyed}}) {
    ItemGame game = ItemGame::RangedWeapon();
    game.Set(ArrowPierceOffset, value);
    ItemSession s(std::move(game));
    s.Read();
    EXPECT_EQ(s.form.Check(Control::ckBow), state) << value;
    // The check box can show 0, 1 and 2 exactly, so the flag for a value it cannot show must stay
    // clear.
    EXPECT_FALSE(s.state.unshownArrowPierce) << value;
  }
}

// The arrow frame is disabled for these items but its contents stay. The speed in the game is
// changed to 99 before each read, so a box still showing 33 proves that the field was not copied
// into the form.
TEST(ItemReadingTest, OtherItemsLeaveTheArrowControlsOfTheLastRangedWeapon) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();

  for (auto [kind, weaponClass] : {std::pair{Weapon, 6}, std::pair{Armour, 5}, std::pair{Medicine, 5}}) {
    s.game.Set(ItemKindOffset, kind);
    s.game.Set(WeaponClassOffset, weaponClass);
    s.game.Set(ArrowSpeedOffset, 99);
    s.Read();
    EXPECT_FALSE(s.form.Enabled(Control::frmBow)) << kind;
    EXPECT_EQ(s.form.ListIndex(Control::cbBowDef), 2) << kind;
    EXPECT_EQ(s.form.ListIndex(Control::cbBowCount), 7) << kind;
    EXPECT_EQ(s.form.Text(Control::txtBowSpd), "33") << kind;
    EXPECT_EQ(s.form.Check(Control::ckBow), CheckState::Ticked) << kind;
  }
}

// The separator is itself a hyphen, so -5 appears as "命中率--5"; code that splits an entry has to
// take the second hyphen as the sign.
TEST(ItemReadingTest, ANegativeValueKeepsItsSignBehindTheSeparator) {
  ItemGame game(Armour);
  game.Set(ArmourAttrStart + AttrStride * 2, -5);
  game.Set(BaseStatOffset, -7);
  ItemSession s(std::move(game));
  s.Read();
  EXPECT_EQ(s.Entries()[2], "命中率--5");
  EXPECT_EQ(s.form.Text(txtItemNum(0)), "-7");
}

// A second read must replace the entries, not append another set to them, and a kind without
// attributes must empty the list.
TEST(ItemReadingTest, EveryPressRebuildsTheList) {
  ItemSession s{ItemGame(Weapon)};
  s.Read();
  s.Read();
  EXPECT_EQ(s.Entries().size(), std::size_t(AttrCount));

  s.game.Set(ItemKindOffset, Medicine);
  s.Read();
  EXPECT_TRUE(s.Entries().empty());
}

TEST(ItemReadingTest, ColourMinusOneSelectsNothing) {
  ItemGame game(Weapon);
  game.Set(ColorIndexOffset, -1);
  ItemSession s(std::move(game));
  // Selects an entry first, so that -1 has to clear a real selection.
  s.form.SetListIndex(Control::cbItemColor, 2);
  s.Read();
  EXPECT_EQ(s.form.ListIndex(Control::cbItemColor), -1);
  EXPECT_EQ(s.form.ListCount(Control::cbItemColor), int(ColourList.size()));
}

// 0x90000000 is negative as a signed 32-bit number, yet adding the field offsets does not overflow
// it. Only an address that crosses 2^31 - 1 is refused, as the failure cases below show.
TEST(ItemReadingTest, AddressesInTheUpperHalfAreReadLikeAnyOther) {
  ItemSession s(ItemGame(Armour, 0x90000000u));
  s.Read();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_EQ(s.state.ItemBase, GameAddress(0x90000000u + 72));
  EXPECT_EQ(s.Entries(), AttrEntriesOf(s.game, ArmourAttrStart));
}

TEST(ItemReadingTest, AnItemNearTheTopIsReadWhenItsFieldsFit) {
  // Medicine needs only the kind and the colour, which lie below 2^31 - 1 here.
  const std::uint32_t pointer = 0x7FFFFFFFu - 80;
  ItemGame game(Medicine, pointer);
  ItemSession s(std::move(game));
  s.Read();
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_EQ(s.form.Text(Label1(0)), "物品种类:药品");
  EXPECT_EQ(s.state.ItemBase, GameAddress(pointer + 72));
}

// The window after a good read of a ranged weapon, which a failed read must leave as it is.
struct FailureCase {
  const char* name;
  // Runs after the first good read and changes only the fake game, never the form or the state.
  void (*spoil)(ItemGame&);
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// Changes only the pointer stored in the slot. It maps nothing at the new address and leaves
// game.pointer as it was.
ItemGame& Republish(ItemGame& game, std::uint32_t pointer) {
  game.memory.Poke(std::uint32_t(ItemPtrSlot), std::int32_t(pointer));
  return game;
}

// The cases fail at different depths of the pass, from the pointer slot to the colour, the last
// field read. The two range cases sit right at the limit: 0x7FFFFFFF - 71 + 72 is 0x80000000, one
// too far. With 0x7FFFFFFF - 143 the address P + 72 still fits, but the first base stat at P + 144
// lands on 0x80000000.
const FailureCase failures[] = {
    {"slot unreadable", [](ItemGame& g) { g.memory.failReads.insert(std::uint32_t(ItemPtrSlot)); }},
    {"slot holds 0", [](ItemGame& g) { Republish(g, 0); }},
    {"item gone", [](ItemGame& g) { g.memory.Unmap(g.pointer, ItemRecordSize); }},
    {"kind unreadable", [](ItemGame& g) { g.memory.failReads.insert(g.At(ItemKindOffset)); }},
    {"one attribute unreadable",
     [](ItemGame& g) { g.memory.failReads.insert(g.At(WeaponAttrStart + 12 * 30)); }},
    {"arrow speed unreadable", [](ItemGame& g) { g.memory.failReads.insert(g.At(ArrowSpeedOffset)); }},
    {"colour unreadable", [](ItemGame& g) { g.memory.failReads.insert(g.At(ColorIndexOffset)); }},
    {"P + 72 past 2^31 - 1", [](ItemGame& g) { Republish(g, 0x7FFFFFFFu - 71); }},
    {"a field past 2^31 - 1",
     [](ItemGame& g) {
       // A weapon whose kind and colour fit but whose base stats would wrap.
       const std::uint32_t pointer = 0x7FFFFFFFu - 143;
       // Maps 144 bytes, up to and including 0x7FFFFFFF, so that the kind and the colour can be
       // read and the failure comes from the base stats.
       g.memory.Map(pointer, 0x7FFFFFFFu - pointer + 1);
       g.memory.Poke(pointer + ItemKindOffset, Weapon);
       Republish(g, pointer);
     }},
};

class ItemReadFailureTest : public testing::TestWithParam<FailureCase> {};

// Values read before the failure must not reach the window either: even when only the last field
// fails, the form has to equal its earlier snapshot. An implementation therefore has to gather the
// whole item before it touches the form.
TEST_P(ItemReadFailureTest, ShowsAnErrorAndChangesNothing) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();
  // A successful read enables both controls, so switching them off first reveals a failed read
  // that enables them all the same.
  s.form.SetEnabled(Control::CmdSave, false);  // as after a save
  s.form.SetEnabled(Control::FrmHero, false);
  const FormSnapshot before = Snapshot(s.form);
  const ItemState state = s.state;
  GetParam().spoil(s.game);
  // Forgets the good read's transfers, so the checks at the end cover the failed read alone.
  s.game.memory.log.clear();

  s.Read();

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].title, "读取出错");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_NE(s.dialogs.messages[0].text.find("打开"), std::string::npos);
  EXPECT_TRUE(Snapshot(s.form) == before);
  EXPECT_EQ(s.state.ItemBase, state.ItemBase);
  EXPECT_EQ(s.state.asRead, state.asRead);
  // The game still runs: the editor stays attached to it.
  EXPECT_TRUE(s.platform.closed.empty());
  EXPECT_TRUE(s.form.Enabled(Control::CmdRead));
  for (const auto& transfer : s.game.memory.log) {
    EXPECT_EQ(transfer.op, Op::ReadLong);
    EXPECT_LT(transfer.address, 0x80000000u) << "a read at a wrapped address";
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, ItemReadFailureTest, testing::ValuesIn(failures), CaseName());

// Without an earlier item there is nothing to fall back on: saving stays disabled and ItemBase
// stays 0.
TEST(ItemReadingTest, AFailedFirstReadLeavesTheStartUpWindow) {
  ItemSession s{ItemGame(Weapon)};
  s.game.memory.Poke(std::uint32_t(ItemPtrSlot), 0);
  const FormSnapshot before = Snapshot(s.form);
  s.Read();
  EXPECT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_TRUE(Snapshot(s.form) == before);
  EXPECT_FALSE(s.form.Enabled(Control::CmdSave));
  EXPECT_EQ(s.state.ItemBase, 0);
}

}  // namespace
