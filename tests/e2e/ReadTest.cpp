// "读取(&R)" against the stand-in game: every control compared with the record for each kind of item,
// the arrow controls that only ranged weapons change, values outside the lists, and the addresses that
// cannot be read.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/Steps.h"
#include "e2e/WindowSnapshot.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"

namespace {

using namespace steps;

template <std::size_t N>
std::vector<std::string> Texts(const std::array<std::string_view, N>& catalogue) {
  return {catalogue.begin(), catalogue.end()};
}

// Entry `index` of the catalogue selected; -1 selects none.
template <std::size_t N>
ShownList Pick(const std::array<std::string_view, N>& catalogue, int index) {
  return {index, index < 0 ? "" : std::string(catalogue[index]), Texts(catalogue)};
}

// A value the catalogue has no entry for: shown as its number, in an entry of its own behind the list.
template <std::size_t N>
ShownList Raw(const std::array<std::string_view, N>& catalogue, std::int32_t value) {
  ShownList choice{int(N), std::to_string(value), Texts(catalogue)};
  choice.entries.push_back(choice.text);
  return choice;
}

void ExpectChoice(const char* list, const ShownList& got, const ShownList& want) {
  SCOPED_TRACE(list);
  EXPECT_EQ(got.selected, want.selected);
  EXPECT_EQ(got.text, want.text);
  EXPECT_EQ(got.entries, want.entries);
}

// Control by control, so that a failure names the control.
void ExpectView(const WindowSnapshot& got, const WindowSnapshot& want) {
  EXPECT_EQ(got.kindCaption, want.kindCaption);
  EXPECT_EQ(got.baseStats, want.baseStats);
  EXPECT_EQ(got.entries, want.entries);
  EXPECT_EQ(got.baseStatsOpen, want.baseStatsOpen);
  EXPECT_EQ(got.attrsOpen, want.attrsOpen);
  EXPECT_EQ(got.arrows, want.arrows);
  ExpectChoice("cbBowDef", got.head, want.head);
  ExpectChoice("cbBowCount", got.pattern, want.pattern);
  EXPECT_EQ(got.speed, want.speed);
  EXPECT_EQ(got.check, want.check);
  ExpectChoice("cbItemColor", got.color, want.color);
  EXPECT_EQ(got.save, want.save);
  EXPECT_EQ(got.hero, want.hero);
  EXPECT_EQ(got.read, want.read);
}

// Item `seed` holds 1000·seed + i in base stat i and 100·seed + h in attribute h, so that a value taken
// from the wrong field or the wrong item shows. Kinds without base stats or attributes hold them all the
// same, in the weapon's places, so that reading them would show too; an accessory, whose attributes lie
// where the base stats are, holds base stat 0 only.
ScenarioItem Record(const std::string& name, std::int32_t kind, std::int32_t weaponClass, std::int32_t colour,
                    std::int32_t seed) {
  ScenarioItem item(name);
  item.Set(ItemKindOffset, std::uint32_t(kind)).Set(WeaponClassOffset, std::uint32_t(weaponClass));
  item.Set(ColorIndexOffset, std::uint32_t(colour));
  const std::int32_t attrStart = kind == Armour      ? ArmourAttrStart
                                 : kind == Accessory ? AccessoryAttrStart
                                                     : WeaponAttrStart;
  if (kind != Accessory) {
    for (int i = 0; i < BaseStatCount; ++i)
      item.Set(BaseStatOffset + BaseStatStride * i, std::uint32_t(1000 * seed + i));
  } else {
    item.Set(BaseStatOffset, std::uint32_t(1000 * seed));
  }
  for (int h = 0; h < AttrCount; ++h) item.Set(attrStart + AttrStride * h, std::uint32_t(100 * seed + h));
  return item;
}

ScenarioItem WithArrows(ScenarioItem item, std::int32_t head, std::int32_t pattern, std::int32_t speed,
                        std::int32_t pierce) {
  item.Set(ArrowHeadOffset, std::uint32_t(head)).Set(ArrowPatternOffset, std::uint32_t(pattern));
  item.Set(ArrowSpeedOffset, std::uint32_t(speed)).Set(ArrowPierceOffset, std::uint32_t(pierce));
  return item;
}

// One read, in the order of the table: what the game holds and what the window shows afterwards. The
// arrow columns of items that are not ranged weapons are what the last ranged weapon left.
struct ReadCase {
  const char* name;
  ScenarioItem item;
  Pressing press;  // a mouse click or Alt+R
  std::string caption;
  bool baseStats;
  std::int32_t attrStart;  // 0: no attributes
  bool bowFrame;
  ShownList head, pattern;
  std::string speed;
  int pierce;
  ShownList colour;
};

const std::vector<ReadCase>& ReadCases() {
  static const std::vector<ReadCase> cases = {
      {"bow of class 4", WithArrows(Record("长弓", Weapon, 4, 2, 1), 1, 8, 25, 1), Pressing::Mouse,
       "物品种类:武器", true, WeaponAttrStart, true, Pick(ArrowHeadList, 1), Pick(ArrowPatternList, 8), "25",
       BST_CHECKED, Pick(ColourList, 2)},
      {"sword of class 6", WithArrows(Record("大剑", Weapon, 6, 0, 2), 3, 3, 99, 0), Pressing::AccessKey,
       "物品种类:武器", true, WeaponAttrStart, false, Pick(ArrowHeadList, 1), Pick(ArrowPatternList, 8), "25",
       BST_CHECKED, Pick(ColourList, 0)},
      {"crossbow of class 5", WithArrows(Record("连弩", Weapon, 5, 3, 3), 2, -1, -7, 2), Pressing::Mouse,
       "物品种类:武器", true, WeaponAttrStart, true, Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7",
       BST_INDETERMINATE, Pick(ColourList, 3)},
      {"armour with weapon class 4", Record("铠甲", Armour, 4, 1, 4), Pressing::Mouse, "物品种类:防具", true,
       ArmourAttrStart, false, Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7", BST_INDETERMINATE,
       Pick(ColourList, 1)},
      {"accessory", Record("指环", Accessory, 4, 1, 5), Pressing::AccessKey, "物品种类:饰品", false,
       AccessoryAttrStart, false, Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7", BST_INDETERMINATE,
       Pick(ColourList, 1)},
      {"medicine", Record("药水", Medicine, 4, 0, 6), Pressing::Mouse, "物品种类:药品", false, 0, false,
       Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7", BST_INDETERMINATE, Pick(ColourList, 0)},
      {"special item without a colour", Record("石板", SpecialItem, 5, -1, 7), Pressing::Mouse,
       "物品种类:特殊物品", false, 0, false, Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7",
       BST_INDETERMINATE, Pick(ColourList, -1)},
      {"unknown kind 9", Record("碎片", 9, 4, 2, 8), Pressing::AccessKey, "物品种类:其它", false, 0, false,
       Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7", BST_INDETERMINATE, Pick(ColourList, 2)},
      {"negative kind", Record("怪物", -1, 5, 3, 9), Pressing::Mouse, "物品种类:其它", false, 0, false,
       Pick(ArrowHeadList, 2), Pick(ArrowPatternList, -1), "-7", BST_INDETERMINATE, Pick(ColourList, 3)},
      {"bow with negative values and numbers outside every list",
       WithArrows(Record("魔弓", Weapon, 4, 4, -3), -2, 9, INT_MIN, 5), Pressing::Mouse, "物品种类:武器",
       true, WeaponAttrStart, true, Raw(ArrowHeadList, -2), Raw(ArrowPatternList, 9), "-2147483648",
       BST_INDETERMINATE, Raw(ColourList, 4)},
      {"accessory of a colour outside the list", Record("项链", Accessory, 0, -9, 11), Pressing::AccessKey,
       "物品种类:饰品", false, AccessoryAttrStart, false, Raw(ArrowHeadList, -2), Raw(ArrowPatternList, 9),
       "-2147483648", BST_INDETERMINATE, Raw(ColourList, -9)},
      {"bow after numbers outside the lists", WithArrows(Record("猎弓", Weapon, 5, 0, 12), 0, 0, 0, 0),
       Pressing::Mouse, "物品种类:武器", true, WeaponAttrStart, true, Pick(ArrowHeadList, 0),
       Pick(ArrowPatternList, 0), "0", BST_UNCHECKED, Pick(ColourList, 0)},
  };
  return cases;
}

WindowSnapshot Expected(const ReadCase& c) {
  WindowSnapshot view;
  view.kindCaption = c.caption;
  for (int i = 0; i < BaseStatCount; ++i)
    view.baseStats.push_back(c.baseStats ? std::to_string(c.item.Long(BaseStatOffset + BaseStatStride * i))
                                         : "0");
  if (c.attrStart) view.entries = EntriesOf(c.item, c.attrStart);
  // The boxes of a kind without base stats, and the list of one without attributes, take no input.
  view.baseStatsOpen = c.baseStats;
  view.attrsOpen = c.attrStart != 0;
  view.arrows = c.bowFrame;
  view.head = c.head;
  view.pattern = c.pattern;
  view.speed = c.speed;
  view.check = c.pierce;
  view.color = c.colour;
  view.save = view.hero = view.read = true;
  return view;
}

// The game holding every item of the table, and the editor attached to it.
struct Reading : testing::Test {
  static std::vector<ScenarioItem> Items() {
    std::vector<ScenarioItem> items;
    for (const ReadCase& c : ReadCases()) items.push_back(c.item);
    return items;
  }

  Reading() { Attach(editor); }

  // Opens the case's item in the game, reads it and returns what the window shows then.
  WindowSnapshot OpenAndRead(int index) {
    steps::OpenAndRead(game, editor, index, ReadCases()[index].press);
    return Capture(editor);
  }

  GameDriver game{Items()};
  EditorDriver editor;
};

TEST_F(Reading, EachKindShowsItsRecordInEveryControl) {
  for (std::size_t index = 0; index < ReadCases().size(); ++index) {
    const ReadCase& c = ReadCases()[index];
    SCOPED_TRACE(c.name);
    ExpectView(OpenAndRead(int(index)), Expected(c));
  }
}

TEST_F(Reading, EveryPressReadsTheItemAfreshAndRebuildsTheList) {
  const WindowSnapshot first = OpenAndRead(0);
  ExpectView(first, Expected(ReadCases()[0]));
  ASSERT_FALSE(HasFailure());

  // The game changes the item while it is on show; the next press shows the change, still 47 entries.
  const std::uint32_t record = game.Records()[0];
  game.WriteBytes(record + BaseStatOffset, {0x39, 0x30, 0, 0});
  game.WriteBytes(record + WeaponAttrStart + AttrStride * 46, {0xFF, 0xFF, 0xFF, 0xFF});
  WindowSnapshot want = first;
  want.baseStats[0] = "12345";
  want.entries[46] = EntryOf(46, -1);
  Read(editor, Pressing::AccessKey);
  ExpectView(Capture(editor), want);
  EXPECT_EQ(editor.Entries(Control::lstItem).at(46), "机--1");
}

TEST_F(Reading, AnUnreadableItemAddressShowsAnErrorAndLeavesTheWindowAsItWas) {
  const int released = int(ReadCases().size()) - 1;
  struct Case {
    const char* name;
    std::function<void(GameDriver&)> publish;
  };
  const Case cases[] = {
      {"nothing opened yet: the slot holds 0", [](GameDriver&) {}},
      {"the slot set to 0", [](GameDriver& game) { game.SetSlot(0); }},
      {"an item that the game has released",
       [&](GameDriver& game) {
         EXPECT_TRUE(game.OpenItem(released));
         EXPECT_TRUE(game.FreeItem(released));
       }},
      {"an address whose fields would pass the largest signed 32-bit value",
       [](GameDriver& game) { game.SetSlot(0x7FFFFFC0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowSnapshot shown = Capture(editor);
    c.publish(game);
    Push(editor, Control::CmdRead, Pressing::Mouse);
    const auto box = editor.WaitBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, "读取出错");
    EXPECT_EQ(box->text, ReadFailedText);
    EXPECT_EQ(box->icon, "error");
    EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
    ASSERT_TRUE(editor.Press(*box, IDOK));
    ExpectView(Capture(editor), shown);
    EXPECT_FALSE(editor.Enabled(Control::CmdInit));
    // From here on an item is on show, which the failures must keep.
    if (!shown.save) ExpectView(OpenAndRead(2), Expected(ReadCases()[2]));
  }
  // A good read goes on from the last good one: the arrows of the crossbow stay.
  ExpectView(OpenAndRead(3), Expected(ReadCases()[3]));
}

}  // namespace
