#include "item/GameFollower.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "ItemFixture.h"
#include "item/AttrEntry.h"
#include "item/GameMessages.h"

namespace {

constexpr std::uint32_t ArmourAt = 0x00B42000;
constexpr std::uint32_t RingAt = 0x00B43000;
// A value the slot may hold that names no record.
constexpr std::uint32_t NoRecordAt = 0x00001000;

// A ranged weapon read into the window and looked at once, with an armour and an accessory that the
// player can open in the game.
struct Following {
  Following() {
    Place(ArmourAt, Armour, 3);
    Place(RingAt, Accessory, 5);
    s.Read();
    Look();
    s.game.memory.log.clear();
  }

  void Place(std::uint32_t at, std::int32_t kind, std::int32_t seed) {
    FakeGameMemory& memory = s.game.memory;
    memory.Map(at, ItemRecordSize);
    for (std::int32_t offset = 0; offset < ItemRecordSize; offset += 4)
      memory.Poke(at + offset, MarkOf(offset) + seed);
    memory.Poke(at + ItemKindOffset, kind);
    memory.Poke(at + ColorIndexOffset, seed % 4);
  }
  // The player opens the record at `at` in the game: the hook puts its address at the slot.
  void Open(std::uint32_t at) { s.game.memory.Poke(std::uint32_t(ItemPtrSlot), std::int32_t(at)); }
  void Look(bool boxOpen = false) { follower.Look(s.session, s.form, boxOpen); }
  void Edit() { s.form.SetText(txtItemNum(0), "4321"); }
  // A save that goes into the game and closes the item.
  void EditAndSave() {
    Edit();
    s.Save();
    s.dialogs.messages.clear();
  }

  ItemSession s{ItemGame::RangedWeapon()};
  GameFollower follower;
};

// What the window shows after the look is what "读取(&R)" shows of the same item: a press now changes
// nothing.
void ExpectShownAsReadShowsIt(ItemSession& s, std::uint32_t at) {
  const FormSnapshot followed = Snapshot(s.form);
  const ItemState state = s.state;
  s.Read();
  EXPECT_TRUE(Snapshot(s.form) == followed);
  EXPECT_EQ(s.state.ItemBase, GameAddress(at + ItemBaseOffset));
  EXPECT_EQ(state.ItemBase, s.state.ItemBase);
  EXPECT_TRUE(state.asRead == s.state.asRead);
  EXPECT_TRUE(state.open);
}

// One look after what the player did, in the window and in the game.
struct LookCase {
  const char* name;
  std::function<void(Following&)> before;
  bool boxOpen;
  std::size_t transfers;               // of the look
  std::optional<std::uint32_t> shows;  // the record that the window then shows as 读取 shows it
  FollowNote note;
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

// An armour is read in 73 transfers; the look reads the slot first.
const LookCase looks[] = {
    {"the game shows the item on show", [](Following&) {}, false, 1, std::nullopt, FollowNote::Following},
    {"the same item opened again", [](Following& f) { f.Open(RecordAt); }, false, 1, std::nullopt,
     FollowNote::Following},
    {"another item opened", [](Following& f) { f.Open(ArmourAt); }, false, 74, ArmourAt,
     FollowNote::Following},
    {"another item while a box is open", [](Following& f) { f.Open(ArmourAt); }, true, 1, std::nullopt,
     FollowNote::BoxOpen},
    {"another item over a changed box",
     [](Following& f) {
       f.Edit();
       f.Open(ArmourAt);
     },
     false, 1, std::nullopt, FollowNote::UnsavedEdits},
    {"another item over a box that does not convert",
     [](Following& f) {
       f.s.form.SetText(Control::txtBowSpd, "abc");
       f.Open(ArmourAt);
     },
     false, 1, std::nullopt, FollowNote::UnsavedEdits},
    {"another item over a changed entry and colour",
     [](Following& f) {
       f.s.form.SetListText(Control::lstItem, 3, AttrEntry(3, "77"));
       f.s.form.SetListIndex(Control::cbItemColor, 0);
       f.Open(ArmourAt);
     },
     false, 1, std::nullopt, FollowNote::UnsavedEdits},
    {"another item over changes while a box is open",
     [](Following& f) {
       f.Edit();
       f.Open(ArmourAt);
     },
     true, 1, std::nullopt, FollowNote::BoxOpen},
    {"another item over a change typed back to the value read",
     [](Following& f) {
       const std::string read = f.s.form.Text(txtItemNum(0));
       f.Edit();
       f.s.form.SetText(txtItemNum(0), read);
       f.Open(ArmourAt);
     },
     false, 74, ArmourAt, FollowNote::Following},
    {"another item after the changes are saved",
     [](Following& f) {
       f.EditAndSave();
       f.Open(ArmourAt);
     },
     false, 74, ArmourAt, FollowNote::Following},
    {"another item after the save is taken back",
     [](Following& f) {
       f.EditAndSave();
       f.s.Undo();
       f.s.dialogs.messages.clear();
       f.Open(ArmourAt);
     },
     false, 74, ArmourAt, FollowNote::Following},
    {"the game back at the item on show after another one held",
     [](Following& f) {
       f.Edit();
       f.Open(ArmourAt);
       f.Look();
       f.Open(RecordAt);
       f.s.game.memory.log.clear();
     },
     false, 1, std::nullopt, FollowNote::Following},
    {"the item that a press of the read button read over the changes",
     [](Following& f) {
       f.Edit();
       f.Open(ArmourAt);
       f.Look();
       f.s.Read();
       f.s.game.memory.log.clear();
     },
     false, 1, std::nullopt, FollowNote::Following},
    {"a slot that names no record", [](Following& f) { f.Open(NoRecordAt); }, false, 3, std::nullopt,
     FollowNote::Unreadable},
    {"a record that cannot be read",
     [](Following& f) {
       f.s.game.memory.failReads.insert(RingAt + AccessoryAttrStart + AttrStride * 30);
       f.Open(RingAt);
     },
     false, 34, std::nullopt, FollowNote::Unreadable},
    {"a slot that cannot be read",
     [](Following& f) { f.s.game.memory.failReads.insert(std::uint32_t(ItemPtrSlot)); }, false, 1,
     std::nullopt, FollowNote::Unreadable},
    {"the game has ended", [](Following& f) { f.s.EndGame(); }, false, 1, std::nullopt,
     FollowNote::GameEnded},
};

class FollowerLookTest : public testing::TestWithParam<LookCase> {};

// Never a box, and the game stays attached: what keeps the look from reading, its note says.
TEST_P(FollowerLookTest, ReadsOnlyAnotherItemAndNeverOverChangesOrBoxes) {
  const LookCase& c = GetParam();
  Following f;
  c.before(f);
  const FormSnapshot before = Snapshot(f.s.form);
  f.s.game.memory.log.clear();

  f.Look(c.boxOpen);

  EXPECT_EQ(f.s.game.memory.log.size(), c.transfers);
  EXPECT_EQ(f.s.game.memory.log.at(0).address, std::uint32_t(ItemPtrSlot));
  EXPECT_EQ(f.follower.Note(), c.note);
  EXPECT_TRUE(f.s.dialogs.messages.empty());
  EXPECT_EQ(f.s.hGameProcess.Handle(), AttachedHandle);
  EXPECT_TRUE(f.s.form.Enabled(Control::CmdRead));
  if (c.shows) {
    EXPECT_FALSE(Snapshot(f.s.form) == before);
    ExpectShownAsReadShowsIt(f.s, *c.shows);
  } else {
    EXPECT_TRUE(Snapshot(f.s.form) == before);
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, FollowerLookTest, testing::ValuesIn(looks), CaseName());

// Until the game has called the hooked routine the slot holds whatever the game had there: the first
// look at a game takes it as it stands, and only an item opened after it shows.
TEST(FollowerTest, TheFirstLookAtAGameReadsOnlyTheSlot) {
  Following f;
  ItemSession& s = f.s;
  GameFollower fresh;
  const FormSnapshot before = Snapshot(s.form);
  f.Open(ArmourAt);

  fresh.Look(s.session, s.form, false);
  EXPECT_EQ(s.game.memory.log.size(), 1u);
  EXPECT_TRUE(Snapshot(s.form) == before);
  EXPECT_EQ(fresh.Note(), FollowNote::Following);

  f.Open(RingAt);
  fresh.Look(s.session, s.form, false);
  ExpectShownAsReadShowsIt(s, RingAt);
}

// The game the player attaches to afresh may get the handle value of the one given up, even between two
// looks.
TEST(FollowerTest, ANewAttachmentStartsFromItsSlotAsItStands) {
  Following f;
  f.s.hGameProcess.Reset();
  f.s.hGameProcess.Attach(AttachedHandle);
  f.Open(ArmourAt);
  f.Look();
  EXPECT_EQ(f.s.game.memory.log.size(), 1u);
  EXPECT_EQ(f.follower.Note(), FollowNote::Following);

  f.Open(RingAt);
  f.Look();
  ExpectShownAsReadShowsIt(f.s, RingAt);
}

TEST(FollowerTest, AnItemThatCannotBeReadIsNotTriedAgainAndTheNextOneShows) {
  Following f;
  f.Open(NoRecordAt);
  f.Look();
  f.s.game.memory.log.clear();

  f.Look();
  EXPECT_EQ(f.s.game.memory.log.size(), 1u);
  EXPECT_EQ(f.follower.Note(), FollowNote::Unreadable);

  f.Open(ArmourAt);
  f.Look();
  EXPECT_EQ(f.follower.Note(), FollowNote::Following);
  ExpectShownAsReadShowsIt(f.s, ArmourAt);
  EXPECT_TRUE(f.s.dialogs.messages.empty());
}

// The game that ended is detached and said once, by the player's next command, as without following.
TEST(FollowerTest, AnEndedGameIsLeftToTheNextCommand) {
  Following f;
  f.s.EndGame();
  f.Look();
  f.s.game.memory.log.clear();

  f.Look();
  EXPECT_TRUE(f.s.game.memory.log.empty());
  EXPECT_EQ(f.follower.Note(), FollowNote::GameEnded);
  EXPECT_TRUE(f.s.dialogs.messages.empty());

  f.s.Read();
  ASSERT_EQ(f.s.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.s.dialogs.messages[0].text, GameEndedMessage);
  f.Look();
  EXPECT_EQ(f.follower.Note(), FollowNote::NotAttached);
  EXPECT_EQ(f.s.dialogs.messages.size(), 1u);
}

}  // namespace
