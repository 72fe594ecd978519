/*
 * Checks the lookup functions, name lists and offset constants of an item record against literal
 * values. The kind decides which blocks a record has and where its attributes start; a single
 * field then lies at its block's start plus stride times index. The tests share no state and can
 * run in any order.
 */
#include "item/ItemRecord.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

namespace {

// Base stats and attributes are separate questions: kind 2 has attributes but no base stats. A
// kind without an attribute block gives nullopt rather than an offset. Numbers outside the known
// kinds, such as 9 and -1, get the caption of kind 5 and neither block.
TEST(ItemKinds, CaptionsBaseStatsAndAttributeBlocks) {
  struct Case {
    std::int32_t kind;
    const char* caption;
    bool baseStats;
    std::optional<std::int32_t> attrStart;
  };
  const Case cases[] = {
      {0, "物品种类:武器", true, 276},
      {1, "物品种类:防具", true, 236},
      {2, "物品种类:饰品", false, 148},
      {3, "物品种类:药品", false, std::nullopt},
      {4, "物品种类:特殊物品", false, std::nullopt},
      {5, "物品种类:其它", false, std::nullopt},
      {9, "物品种类:其它", false, std::nullopt},
      {-1, "物品种类:其它", false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindCaption(c.kind), c.caption) << c.kind;
    EXPECT_EQ(HasBaseStats(c.kind), c.baseStats) << c.kind;
    EXPECT_EQ(AttrStart(c.kind), c.attrStart) << c.kind;
  }
}

// The range takes in 3 and 6, the neighbours of the two ranged classes, so a bound moved by one
// fails.
TEST(WeaponClasses, OnlyFourAndFiveShootArrows) {
  for (std::int32_t weaponClass = 2; weaponClass <= 7; ++weaponClass)
    EXPECT_EQ(IsRanged(weaponClass), weaponClass == 4 || weaponClass == 5) << weaponClass;
}

TEST(Catalogues, ListsAndNamesEndWhereTheGameExpects) {
  EXPECT_EQ(AttrName.size(), 47u);
  EXPECT_EQ(AttrName[0], "攻击力");
  EXPECT_EQ(AttrName[1], "防御力");
  EXPECT_EQ(AttrName[2], "命中率");
  EXPECT_EQ(AttrName[39], "火");
  EXPECT_EQ(AttrName[46], "机");
  EXPECT_EQ(ColourList.back(), "桔色");
  EXPECT_EQ(ArrowHeadList.back(), "寒冰箭头");
  // Nine patterns give the valid indices 0 to 8, so the entry checked next is the last.
  EXPECT_EQ(ArrowPatternList.size(), 9u);
  EXPECT_EQ(ArrowPatternList[8], "7WAY跟随");
  EXPECT_EQ(BaseStatCaption[1], "命中:");
  EXPECT_EQ(BaseStatCaption[2], "防御:");
  EXPECT_EQ(BaseStatCaption[21], "机:");
}

// Every index against its name: a swap of two names would show one attribute's value under the other's
// name, and a player typing into that row would change the other attribute.
TEST(Catalogues, AttrNameGivesEachIndexItsName) {
  struct Row {
    int h;
    const char* name;
  };
  const Row rows[] = {
      {0, "攻击力"},
      {1, "防御力"},
      {2, "命中率"},
      {3, "回避率"},
      {4, "魔法攻击力"},
      {5, "魔法防御力"},
      {6, "魔法命中率"},
      {7, "魔法回避率"},
      {8, "攻击速度"},
      {9, "步行速度"},
      {10, "最大HP"},
      {11, "最大MP"},
      {12, "腕力"},
      {13, "魔法等级"},
      {14, "昏迷机率"},
      {15, "昏迷时间"},
      {16, "击退攻击"},
      {17, "生命回复"},
      {18, "精神力回复"},
      {19, "消耗精神力减少"},
      {20, "反射发生率"},
      {21, "反射率"},
      {22, "体力药效果"},
      {23, "精神药效果"},
      {24, "吸收发生率"},
      {25, "吸收率"},
      {26, "金钱出现量"},
      {27, "地雷威力"},
      {28, "地雷数"},
      {29, "咏唱速度"},
      {30, "队友HP"},
      {31, "队友攻击力"},
      {32, "队友命中率"},
      {33, "队友防御力"},
      {34, "队友回避率"},
      {35, "队友魔法攻击力"},
      {36, "队友魔法命中率"},
      {37, "队友魔法防御力"},
      {38, "队友魔法回避率"},
      {39, "火"},
      {40, "水"},
      {41, "地"},
      {42, "雷"},
      {43, "圣"},
      {44, "暗"},
      {45, "透"},
      {46, "机"},
  };
  // Stops on a different count, since at() throws for an index past the end. With equal counts the
  // rows 0 to 46 cover the whole list.
  ASSERT_EQ(AttrName.size(), std::size(rows));
  for (const Row& row : rows) EXPECT_EQ(AttrName.at(row.h), row.name) << "index " << row.h;
}

// Offsets from ItemPointer, and from ItemBase where the record's table gives both.
TEST(RecordFields, OffsetsOfTheBlocksEdges) {
  struct Case {
    const char* field;
    std::int32_t fromPointer;
    std::int32_t expected;
  };
  // The rows fix strides as well as starts: base stats 1 and 22 lie 84 bytes apart over 21 steps,
  // so the stride is 4 and slot 0 is at 144. An accessory's attributes begin at 148, where a
  // weapon or armour holds base stat 1, so an offset means nothing until the kind is known. The
  // weapon's last attribute, at 276 + 12 * 46 = 828, takes 4 bytes, which gives the size of 832.
  const Case cases[] = {
      {"ItemKind", ItemKindOffset, 12},
      {"WeaponClass", WeaponClassOffset, 16},
      {"ColorIndex", ColorIndexOffset, 24},
      {"BaseStat(1)", BaseStatOffset + BaseStatStride * 1, 148},
      {"BaseStat(22)", BaseStatOffset + BaseStatStride * 22, 232},
      {"armour AttrValue(0)", ArmourAttrStart, BaseStatOffset + BaseStatStride * BaseStatCount},
      {"ArrowHead", ArrowHeadOffset, 252},
      {"ArrowPattern", ArrowPatternOffset, 256},
      {"ArrowSpeed", ArrowSpeedOffset, 260},
      {"ArrowPierce", ArrowPierceOffset, 268},
      {"accessory AttrValue(0)", AccessoryAttrStart, 148},
      {"weapon AttrValue(46)", WeaponAttrStart + AttrStride * 46, 828},
      {"armour AttrValue(46)", ArmourAttrStart + AttrStride * 46, 788},
      {"accessory AttrValue(46)", AccessoryAttrStart + AttrStride * 46, 700},
      {"one past the last byte", ItemRecordSize, 832},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fromPointer, c.expected) << c.field;
  // The item base lies 72 bytes past the pointer: 232 - 160, 276 - 204, 268 - 196 and 148 - 76 all
  // give that.
  EXPECT_EQ(BaseStatOffset + BaseStatStride * 22 - ItemBaseOffset, 160);
  EXPECT_EQ(WeaponAttrStart - ItemBaseOffset, 204);
  EXPECT_EQ(ArrowPierceOffset - ItemBaseOffset, 196);
  EXPECT_EQ(AccessoryAttrStart - ItemBaseOffset, 76);
}

}  // namespace
