#include "item/ItemRecord.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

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
  EXPECT_EQ(ColorList.back(), "桔色");
  EXPECT_EQ(ArrowHeadList.back(), "寒冰箭头");
  EXPECT_EQ(ArrowPatternList.size(), 9u);
  EXPECT_EQ(ArrowPatternList[8], "7WAY跟随");
  EXPECT_EQ(BaseStatCaption[1], "命中:");
  EXPECT_EQ(BaseStatCaption[2], "防御:");
  EXPECT_EQ(BaseStatCaption[21], "机:");
}

// Offsets from ItemPointer, and from ItemBase where the record's table gives both.
TEST(RecordFields, OffsetsOfTheBlocksEdges) {
  struct Case {
    const char* field;
    std::int32_t fromPointer;
    std::int32_t expected;
  };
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
  EXPECT_EQ(BaseStatOffset + BaseStatStride * 22 - ItemBaseOffset, 160);
  EXPECT_EQ(WeaponAttrStart - ItemBaseOffset, 204);
  EXPECT_EQ(ArrowPierceOffset - ItemBaseOffset, 196);
  EXPECT_EQ(AccessoryAttrStart - ItemBaseOffset, 76);
}

}  // namespace
