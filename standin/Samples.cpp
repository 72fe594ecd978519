/*
 * Builds the default items with values that can be predicted from an item's position and a field's
 * number. Each item starts as filler with its kind, weapon class and colour set; SampleItems then
 * adds stats, attributes and arrow fields by position in the list. The order of the list and the
 * indices used after it therefore have to change together.
 */
#include "item/ItemRecord.h"
#include "standin/Scenario.h"

namespace {

// Every value differs from its neighbours and from zero, and the signs alternate, so that a value read
// from or written to the wrong field shows.
std::uint32_t SampleValue(int item, int field) {
  // Item 2, field 5 gives 3006, stored as -3006 because the field is odd. Attributes count from
  // field 100, so item 0 has 1001 as its first stat and 1101 as its first attribute.
  const int magnitude = (item + 1) * 1000 + field + 1;
  return std::uint32_t(field % 2 == 0 ? magnitude : -magnitude);
}

ScenarioItem Sample(std::string name, std::int32_t kind, std::int32_t weaponClass, std::int32_t color) {
  ScenarioItem item(std::move(name));
  item.Set(ItemKindOffset, kind).Set(WeaponClassOffset, weaponClass).Set(ColorIndexOffset, color);
  return item;
}

void SetBaseStats(ScenarioItem& item, int number) {
  for (int i = 0; i < BaseStatCount; ++i)
    item.Set(BaseStatOffset + BaseStatStride * i, SampleValue(number, i));
}

void SetAttributes(ScenarioItem& item, int number, std::int32_t attrStart) {
  for (int h = 0; h < AttrCount; ++h) item.Set(attrStart + AttrStride * h, SampleValue(number, 100 + h));
}

void SetArrows(ScenarioItem& item, std::int32_t head, std::int32_t pattern, std::int32_t speed,
               std::int32_t pierce) {
  item.Set(ArrowHeadOffset, head).Set(ArrowPatternOffset, pattern);
  item.Set(ArrowSpeedOffset, speed).Set(ArrowPierceOffset, pierce);
}

}  // namespace

std::vector<ScenarioItem> SampleItems() {
  std::vector<ScenarioItem> items = {
      Sample("猎人长弓", Weapon, 4, 2),      Sample("连射弩", Weapon, 5, 1),
      Sample("骑士大剑", Weapon, 6, 3),      Sample("秘银铠甲", Armour, 0, 1),
      Sample("守护指环", Accessory, 0, 2),   Sample("回复药水", Medicine, 0, 0),
      Sample("古代石板", SpecialItem, 0, 0), Sample("神秘碎片", 7, 0, 3),
  };
  // The three weapons stand first in the list, so n serves both as position and as the number in
  // their values.
  for (int n = 0; n < 3; ++n) {
    SetBaseStats(items[n], n);
    SetAttributes(items[n], n, WeaponAttrStart);
  }
  SetArrows(items[0], 2, 4, 12, 1);
  SetArrows(items[1], 3, 8, -7, 0);
  SetArrows(items[2], 1, 2, 30, 1);  // not ranged: the editor must leave these alone
  SetBaseStats(items[3], 3);
  SetAttributes(items[3], 3, ArmourAttrStart);
  // This item gets attributes but no base stats; the items after it keep filler outside the three
  // fields that Sample sets.
  SetAttributes(items[4], 4, AccessoryAttrStart);
  return items;
}
