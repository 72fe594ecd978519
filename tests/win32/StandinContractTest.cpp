// The stand-in game's promises, checked from a second process as the editor sees them.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "item/ItemRecord.h"
#include "standin/Scenario.h"
#include "standin/TestChannel.h"
#include "support/GameDriver.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"

namespace {

constexpr char GameClass[] = "SHADOW_FLARE";
constexpr char GameTitle[] = "ShadowFlare for Window98/Me/2000/XP";
// The tests overwrite code in the game's process from here. The store to the slot is six bytes
// long, so the hook's return begins at offset 6, and "ret 8" drops eight bytes of arguments for
// the caller.
constexpr std::uint32_t RoutineAddress = 0x46624E;
constexpr std::uint32_t SlotAddress = 0x48FFF0;
// mov [0x48FFF0], ecx; ret 8
const std::vector<std::uint8_t> HookBytes = {0x89, 0x0D, 0xF0, 0xFF, 0x48, 0x00, 0xC2, 0x08, 0x00};

// Three records with different kinds, each with a value at an edge: the lowest signed number, a
// negative attribute, and a value in the last four bytes of the record.
std::vector<ScenarioItem> ThreeItems() {
  std::vector<ScenarioItem> items = {ScenarioItem("弓"), ScenarioItem("甲"), ScenarioItem("药")};
  items[0].Set(ItemKindOffset, Weapon).Set(WeaponClassOffset, 4).Set(ArrowSpeedOffset, 0x80000000);
  items[1].Set(ItemKindOffset, Armour).Set(ArmourAttrStart + AttrStride * 46, -1);
  items[2].Set(ItemKindOffset, Medicine).Set(ColorIndexOffset, 3).Set(StandinRecordSize - 4, 0x01020304);
  return items;
}

TEST(StandinWindow, IsFoundByItsClassAndWholeTitleOnly) {
  GameDriver game;
  // FindWindowA compares the whole title and returns a single window, so a second open window with
  // this class and title could be found in place of this one.
  EXPECT_EQ(FindWindowA(GameClass, GameTitle), game.Window());
  struct Case {
    const char* name;
    const char* className;
    const char* title;
  };
  // Each case spoils one of the two arguments and keeps the other right, so a match can be blamed
  // on that argument. The second title differs by just a trailing space.
  for (const Case& wrong :
       {Case{"title cut short", GameClass, "ShadowFlare"},
        Case{"title with more", GameClass, "ShadowFlare for Window98/Me/2000/XP "},
        Case{"other class", "SHADOW_FLARE2", GameTitle}, Case{"class cut short", "SHADOW", GameTitle}}) {
    EXPECT_EQ(FindWindowA(wrong.className, wrong.title), nullptr) << wrong.name;
  }
}

TEST(StandinRecords, HoldTheScenarioByteForByte) {
  const std::vector<ScenarioItem> items = ThreeItems();
  GameDriver game(items);
  // Stops the test on a wrong count, since the loop indexes the addresses by item number.
  ASSERT_EQ(game.Records().size(), items.size());
  for (std::size_t n = 0; n < items.size(); ++n) {
    EXPECT_EQ(game.ReadBytes(game.Records()[n], StandinRecordSize), items[n].bytes) << items[n].name;
  }
  const std::uint32_t bow = game.Records()[0];
  EXPECT_EQ(game.ReadLong(bow + ItemKindOffset), Weapon);
  EXPECT_EQ(game.ReadLong(bow + WeaponClassOffset), 4);
  // Set as 0x80000000, which is INT32_MIN when the same four bytes are read as a signed number.
  EXPECT_EQ(game.ReadLong(bow + ArrowSpeedOffset), INT32_MIN);
  EXPECT_EQ(game.ReadLong(game.Records()[1] + 788), -1);  // armour attribute 46
  EXPECT_EQ(game.ReadLong(game.Records()[2] + 1020), 0x01020304);
  // Unset bytes hold F0..FF by their offset.
  EXPECT_EQ(game.ReadBytes(bow, 4), (std::vector<std::uint8_t>{0xF0, 0xF1, 0xF2, 0xF3}));
  // 0x3FE is 1022, so these are the last two bytes of the 1024-byte record: the low four bits of
  // the offset, E and F, are added to 0xF0.
  EXPECT_EQ(game.ReadBytes(bow + 0x3FE, 2), (std::vector<std::uint8_t>{0xFE, 0xFF}));
}

TEST(StandinRecords, SamplesCoverEveryKindAndBothRangedClasses) {
  GameDriver game;
  const std::vector<ScenarioItem> samples = SampleItems();
  ASSERT_EQ(game.Records().size(), samples.size());
  std::vector<std::pair<std::int32_t, std::int32_t>> kindAndClass;
  for (std::size_t n = 0; n < samples.size(); ++n) {
    EXPECT_EQ(game.ReadBytes(game.Records()[n], StandinRecordSize), samples[n].bytes) << samples[n].name;
    kindAndClass.emplace_back(game.ReadLong(game.Records()[n] + ItemKindOffset),
                              game.ReadLong(game.Records()[n] + WeaponClassOffset));
  }
  // The checks from here read entries 0 to 7, so the samples must number at least eight and keep
  // their order.
  EXPECT_EQ(kindAndClass[0], std::make_pair(0, 4));
  EXPECT_EQ(kindAndClass[1], std::make_pair(0, 5));
  EXPECT_EQ(kindAndClass[2], std::make_pair(0, 6));
  // Samples 3 to 6 have kinds 1 to 4, as n - 2 gives; sample 7 breaks the row with kind 7.
  for (int n = 3; n < 8; ++n) EXPECT_EQ(kindAndClass[n].first, n == 7 ? 7 : n - 2) << n;
  // Every base stat and attribute of the bow is set, and signs alternate.
  for (int i = 0; i < BaseStatCount; ++i) {
    const std::int32_t stat = samples[0].Long(BaseStatOffset + BaseStatStride * i);
    // A zero fails on either side, so this also proves that each stat is set.
    EXPECT_TRUE(i % 2 == 0 ? stat > 0 : stat < 0) << i;
  }
  for (int h = 0; h < AttrCount; ++h) EXPECT_NE(samples[0].Long(WeaponAttrStart + AttrStride * h), 0) << h;
}

TEST(StandinRoutine, ShowsItemsItselfUntilHookedThenPublishesThem) {
  GameDriver game(ThreeItems());
  // A marker value for the slot: if it is still there after an opening, the unhooked routine has
  // not written to the slot.
  constexpr std::uint32_t untouched = 0x13572468;
  game.SetSlot(untouched);
  for (int n : {1, 0, 2}) {
    const std::uint32_t before = game.OpenCount();
    ASSERT_TRUE(game.OpenItem(n));
    EXPECT_EQ(game.OpenCount(), before + 1);
    EXPECT_EQ(game.ShownItem(), game.Records()[n]);
    EXPECT_EQ(game.Slot(), untouched);
  }

  game.WriteBytes(RoutineAddress, HookBytes);
  EXPECT_EQ(game.ReadBytes(RoutineAddress, HookBytes.size()), HookBytes);
  // Taken after the hook is in. The hook replaces the routine's body, so later openings must leave
  // both the count and the shown item as they are here.
  const std::uint32_t count = game.OpenCount();
  const std::uint32_t shown = game.ShownItem();
  // Item 0 comes twice to show that opening the same item again still leaves its address in the
  // slot.
  for (int n : {1, 2, 0, 0}) {
    ASSERT_TRUE(game.OpenItem(n));
    // The hook stores ecx, so this holds because the caller passes the record's address in that
    // register.
    EXPECT_EQ(game.Slot(), game.Records()[n]) << n;
    EXPECT_TRUE(game.Responding());
  }
  EXPECT_EQ(game.OpenCount(), count);
  EXPECT_EQ(game.ShownItem(), shown);
  // Hooking again with the same bytes changes nothing.
  game.WriteBytes(RoutineAddress, HookBytes);
  ASSERT_TRUE(game.OpenItem(1));
  EXPECT_EQ(game.Slot(), game.Records()[1]);
  EXPECT_TRUE(game.Running());
  // This game was started without the busy calls, so the openings above were the calls that
  // counted.
  EXPECT_EQ(game.BusyCalls(), 0u);
}

// The thread passes the item opened last, as the player's openings do; the first before any.
TEST(StandinBusyThread, CallsTheRoutineWithoutPauseAndEndsTheGameWhenACallMovesTheStack) {
  using namespace std::chrono_literals;
  GameDriver game(ThreeItems(), GameDriver::RoutineCalls::WithoutPause);
  ASSERT_TRUE(game.BusyCallsGoOn(10000));
  EXPECT_EQ(game.ShownItem(), game.Records()[0]);
  ASSERT_TRUE(game.OpenItem(2));
  ASSERT_TRUE(game.BusyCallsGoOn(10000));
  EXPECT_EQ(game.ShownItem(), game.Records()[2]);
  EXPECT_TRUE(game.Responding());

  // ret 0x0405 where the routine's second instruction began, as a patch half in leaves it.
  game.WriteBytes(RoutineAddress + 6, {0xC2});
  // The game ends on its own some time after the write, so the test waits up to five seconds.
  // 0x0405 is 1029, so such a return drops 1021 bytes more than the eight the caller expects.
  EXPECT_TRUE(WaitUntil([&] { return !game.Running(); }, 5s));
  EXPECT_EQ(game.ExitCode(), DWORD(StandinStackMoved));
}

// Always eight digits, as the panel prints addresses: 0x48FFF0 becomes 0x0048FFF0. With the prefix
// and the closing zero that takes 11 of the 16 characters.
std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", unsigned(value));
  return text;
}

// The panel's lines: the player's openings, the item opened last, the routine's state, the slot.
std::string PanelAfter(const GameDriver& game, int openings, int record, bool hooked) {
  std::string panel = "已查看: ";
  panel += std::to_string(openings);
  panel += " 次\r\n正在显示: ";
  panel += game.Items()[record].name;
  panel += " (" + Hex(game.Records()[record]) + ")\r\n物品例程: ";
  panel += hooked ? "已被编辑器接管" : "游戏自己运行";
  // Zero until the hook is in, because the routine's own body does not write to the slot.
  panel += "\r\n0x0048FFF0 = " + Hex(hooked ? game.Records()[record] : 0);
  return panel;
}

TEST(StandinPanel, NamesTheOpenedItemAlsoOnceTheRoutineIsHooked) {
  using namespace std::chrono_literals;
  GameDriver game(ThreeItems());
  const HWND panel = FindDescendant(game.Window(), StandinStatus);
  ASSERT_TRUE(panel);
  EXPECT_EQ(WindowText(panel),
            "已查看: 0 次\r\n正在显示: 无\r\n物品例程: 游戏自己运行\r\n0x0048FFF0 = 0x00000000");
  ASSERT_TRUE(game.OpenItem(1));
  // Compared without waiting, so the panel must be up to date by the time OpenItem returns.
  EXPECT_EQ(WindowText(panel), PanelAfter(game, 1, 1, false));

  game.WriteBytes(RoutineAddress, HookBytes);
  // No opening follows the write, so the game has to notice the changed routine by itself; the
  // test gives it up to five seconds.
  EXPECT_TRUE(WaitUntil([&] { return WindowText(panel).find("已被编辑器接管") != std::string::npos; }, 5s))
      << WindowText(panel);
  ASSERT_TRUE(game.OpenItem(2));
  // The panel counts this opening although the hooked routine no longer counts it: two here, while
  // OpenCount stays at one.
  EXPECT_EQ(WindowText(panel), PanelAfter(game, 2, 2, true));
  ASSERT_TRUE(game.OpenItem(0));
  EXPECT_EQ(WindowText(panel), PanelAfter(game, 3, 0, true));
  // The routine's own body ran only for the first opening.
  EXPECT_EQ(game.OpenCount(), 1u);
}

TEST(StandinRecords, FreedRecordIsUnreadableAndMovedOneKeepsItsBytes) {
  GameDriver game(ThreeItems());
  // A copy of the addresses before anything is freed or moved, needed below to look at the places
  // the records have left.
  const std::vector<std::uint32_t> first = game.Records();

  ASSERT_TRUE(game.FreeItem(1));
  // ReadBytes returns an empty vector when the memory can't be read.
  EXPECT_TRUE(game.ReadBytes(first[1], 4).empty());
  EXPECT_FALSE(game.OpenItem(1));
  EXPECT_FALSE(game.FreeItem(1));
  // Freeing one record leaves its neighbour readable and unchanged.
  EXPECT_EQ(game.ReadBytes(first[2], StandinRecordSize), game.Items()[2].bytes);

  const std::uint32_t moved = game.MoveItem(0);
  ASSERT_NE(moved, 0u);
  EXPECT_NE(moved, first[0]);
  EXPECT_EQ(game.Records()[0], moved);
  EXPECT_EQ(game.ReadBytes(moved, StandinRecordSize), game.Items()[0].bytes);
  EXPECT_TRUE(game.ReadBytes(first[0], 4).empty());
  // Zero means that nothing was moved: item 1 was freed above.
  EXPECT_EQ(game.MoveItem(1), 0u);
}

TEST(StandinStart, RefusesABadScenarioWithTheLineAtFault) {
  struct Case {
    const char* name;
    const char* scenario;
    const char* line;
  };
  for (const Case& bad : {Case{"value before any item", "# start\n12 0\n", "第 2 行"},
                          Case{"offset past the record", "item a\n1021 0\n", "第 2 行"},
                          Case{"value wider than 32 bits", "item a\n12 0x100000000\n", "第 2 行"},
                          Case{"below the signed range", "item a\n\n12 -2147483649\n", "第 3 行"},
                          Case{"not a number", "item a\n12 zwölf\n", "第 2 行"},
                          Case{"three fields", "item a\n12 1 2\n", "第 2 行"},
                          Case{"item without a name", "item a\nitem\n", "第 2 行"}}) {
    // The constructor is expected to throw, with the game's message and its exit code in the text;
    // a game that starts is the failure.
    try {
      GameDriver game(std::string(bad.scenario));
      ADD_FAILURE() << bad.name << ": the game started";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(bad.line), std::string::npos)
          << bad.name << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find("code 1"), std::string::npos)
          << bad.name << ": " << error.what();
    }
  }
}

TEST(StandinScenario, ReadsEveryNumberFormAndFormatsBack) {
  // The text mixes a byte order mark, both line endings, indented lines and blanks around a name.
  // Blanks at the ends of the name go, the one inside stays.
  const std::vector<ScenarioItem> items = ParseScenario(
      "\xEF\xBB\xBF# two items\r\n"
      "item  猎人 长弓 \r\n"
      "  12   0\r\n"
      "0x10 0X4\n"
      "144 -2147483648\n"
      "148 0xFFFFFFFF\n"
      "152 4294967295\n"
      "156 +7\n"
      "157 0x01\n"
      "\n"
      "item 甲\n");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].name, "猎人 长弓");
  EXPECT_EQ(items[0].Long(12), 0);
  EXPECT_EQ(items[0].Long(16), 4);
  EXPECT_EQ(items[0].Long(144), INT32_MIN);
  EXPECT_EQ(items[0].Long(148), -1);
  // Unsigned values up to 4294967295 are accepted and keep their bits, so the largest reads back
  // as -1.
  EXPECT_EQ(items[0].Long(152), -1);
  // Offset 156 fills bytes 156 to 159 with 7, 0, 0, 0; offset 157 then writes 1, 0, 0, 0 over 157
  // to 160. Byte 156 keeps its 7.
  EXPECT_EQ(items[0].bytes[156], 7);  // the later line overwrites the bytes they share
  EXPECT_EQ(items[0].Long(157), 1);
  EXPECT_EQ(items[1].bytes, ScenarioItem("甲").bytes);
  // The value at 16 ends at byte 19, so byte 20 (0x14) still has its fill, 0xF0 + 4.
  EXPECT_EQ(items[0].bytes[20], 0xF4);

  // Formatting and parsing again must give the same names and bytes, including the overlapping
  // values and the item with none set.
  const std::vector<ScenarioItem> again = ParseScenario(FormatScenario(items));
  ASSERT_EQ(again.size(), items.size());
  for (std::size_t n = 0; n < items.size(); ++n) {
    EXPECT_EQ(again[n].name, items[n].name);
    EXPECT_EQ(again[n].bytes, items[n].bytes);
  }
}

}  // namespace
