#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/GameMemory.h"

// The game's item record as the editor sees it. Offsets are from ItemPointer, the record's address;
// the editor works from ItemBase = ItemPointer + ItemBaseOffset.
inline constexpr std::int32_t ItemBaseOffset = 72;

inline constexpr std::int32_t ItemKindOffset = 12;
inline constexpr std::int32_t WeaponClassOffset = 16;
inline constexpr std::int32_t ColorIndexOffset = 24;
inline constexpr std::int32_t BaseStatOffset = 144;  // BaseStat(i) at BaseStatOffset + BaseStatStride * i
inline constexpr std::int32_t BaseStatStride = 4;
inline constexpr int BaseStatCount = 23;
// The base stat that the game itself wears down in play: the current durability, "耐久:".
inline constexpr int DurabilitySlot = 11;
inline constexpr std::int32_t AttrStride = 12;  // AttrValue(h) at AttrStart(kind) + AttrStride * h
inline constexpr int AttrCount = 47;
inline constexpr std::int32_t ArrowHeadOffset = 252;
inline constexpr std::int32_t ArrowPatternOffset = 256;
inline constexpr std::int32_t ArrowSpeedOffset = 260;
inline constexpr std::int32_t ArrowPierceOffset = 268;
// One past the highest byte the editor ever touches: the last byte of weapon attribute 46.
inline constexpr std::int32_t ItemRecordSize = 832;

enum ItemKind : std::int32_t { Weapon = 0, Armour = 1, Accessory = 2, Medicine = 3, SpecialItem = 4 };

inline constexpr std::int32_t WeaponAttrStart = 276;
inline constexpr std::int32_t ArmourAttrStart = 236;
inline constexpr std::int32_t AccessoryAttrStart = 148;

// What each kind of item is called and which of the record's fields it has: the kinds the editor tells
// apart, and every other value, negative ones included, as one more.
struct KindRow {
  std::int32_t kind;
  std::string_view caption;  // the caption of Label1(0) once the item is read
  std::string_view name;     // how a question or a message names the item: 这件武器
  bool baseStats;
  std::optional<std::int32_t> attrStart;  // the offset of attribute 0; kinds without attributes have none
};
inline constexpr std::array<KindRow, 5> KindRows = {{
    {Weapon, "物品种类:武器", "武器", true, WeaponAttrStart},
    {Armour, "物品种类:防具", "防具", true, ArmourAttrStart},
    {Accessory, "物品种类:饰品", "饰品", false, AccessoryAttrStart},
    {Medicine, "物品种类:药品", "药品", false, std::nullopt},
    {SpecialItem, "物品种类:特殊物品", "特殊物品", false, std::nullopt},
}};
inline constexpr KindRow OtherKindRow = {-1, "物品种类:其它", "物品", false, std::nullopt};

constexpr const KindRow& KindOf(std::int32_t kind) {
  for (const KindRow& row : KindRows)
    if (row.kind == kind) return row;
  return OtherKindRow;
}

constexpr std::optional<std::int32_t> AttrStart(std::int32_t kind) { return KindOf(kind).attrStart; }
constexpr bool HasBaseStats(std::int32_t kind) { return KindOf(kind).baseStats; }
constexpr std::string_view KindCaption(std::int32_t kind) { return KindOf(kind).caption; }
constexpr std::string_view KindName(std::int32_t kind) { return KindOf(kind).name; }

// Weapon classes 4 and 5 shoot arrows; the class means nothing for other kinds.
constexpr bool IsRanged(std::int32_t weaponClass) { return weaponClass == 4 || weaponClass == 5; }

// Field addresses are summed from ItemBase as signed 32-bit integers; a sum outside that range throws
// RunTimeError Overflow, so no field is ever touched at a wrapped address.
inline GameAddress FieldAddress(GameAddress itemBase, std::int64_t offsetFromPointer) {
  return AddressSum(itemBase, offsetFromPointer - ItemBaseOffset);
}

// The parts of an item that a kind may have; every kind has its colour.
enum class ItemPart { Colour, BaseStats, Attrs, Arrows };
inline constexpr int ItemPartCount = 4;

// What a record holds as far as its fields go: the kind and, for a weapon, whether it shoots arrows.
struct ItemShape {
  std::int32_t kind = Weapon;
  bool ranged = false;
  bool operator==(const ItemShape&) const = default;

  bool Has(ItemPart part) const { return Start(part).has_value(); }
  // Where the part's fields are counted from in the record; nothing when the shape lacks the part.
  constexpr std::optional<std::int32_t> Start(ItemPart part) const {
    switch (part) {
      case ItemPart::Colour:
        return 0;
      case ItemPart::BaseStats:
        return HasBaseStats(kind) ? std::optional<std::int32_t>(0) : std::nullopt;
      case ItemPart::Attrs:
        return AttrStart(kind);
      case ItemPart::Arrows:
        return kind == Weapon && ranged ? std::optional<std::int32_t>(0) : std::nullopt;
    }
    return std::nullopt;
  }
};

// The shape of an item of this kind and weapon class.
constexpr ItemShape ShapeOf(std::int32_t kind, std::int32_t weaponClass) {
  return {kind, kind == Weapon && IsRanged(weaponClass)};
}

// The entries of cbItemColor, cbBowDef and cbBowCount; an entry's position is the field's value.
inline constexpr std::array<std::string_view, 4> ColourList = {"白色", "蓝色", "金色", "桔色"};
inline constexpr std::array<std::string_view, 4> ArrowHeadList = {"石头", "普通箭头", "火焰箭头", "寒冰箭头"};
inline constexpr std::array<std::string_view, 9> ArrowPatternList = {
    "普通", "2WAY", "2WAY跟随", "3WAY", "3WAY跟随", "5WAY", "5WAY跟随", "7WAY", "7WAY跟随"};

// The captions of the labels beside the base-stat boxes, by slot; slots 12, 13 and 22 have none.
inline constexpr std::array<std::string_view, BaseStatCount> BaseStatCaption = {
    "攻击:", "命中:", "防御:", "回避:", "魔攻:", "魔命:", "魔防:", "魔回:",
    "攻速:", "步速:", "耐限:", "耐久:", "",      "",      "火:",   "水:",
    "地:",   "雷:",   "圣:",   "暗:",   "透:",   "机:",   ""};

// The display names of the 47 attributes, by attribute index.
inline constexpr std::array<std::string_view, AttrCount> AttrName = {"攻击力",
                                                                     "防御力",
                                                                     "命中率",
                                                                     "回避率",
                                                                     "魔法攻击力",
                                                                     "魔法防御力",
                                                                     "魔法命中率",
                                                                     "魔法回避率",
                                                                     "攻击速度",
                                                                     "步行速度",
                                                                     "最大HP",
                                                                     "最大MP",
                                                                     "腕力",
                                                                     "魔法等级",
                                                                     "昏迷机率",
                                                                     "昏迷时间",
                                                                     "击退攻击",
                                                                     "生命回复",
                                                                     "精神力回复",
                                                                     "消耗精神力减少",
                                                                     "反射发生率",
                                                                     "反射率",
                                                                     "体力药效果",
                                                                     "精神药效果",
                                                                     "吸收发生率",
                                                                     "吸收率",
                                                                     "金钱出现量",
                                                                     "地雷威力",
                                                                     "地雷数",
                                                                     "咏唱速度",
                                                                     "队友HP",
                                                                     "队友攻击力",
                                                                     "队友命中率",
                                                                     "队友防御力",
                                                                     "队友回避率",
                                                                     "队友魔法攻击力",
                                                                     "队友魔法命中率",
                                                                     "队友魔法防御力",
                                                                     "队友魔法回避率",
                                                                     "火",
                                                                     "水",
                                                                     "地",
                                                                     "雷",
                                                                     "圣",
                                                                     "暗",
                                                                     "透",
                                                                     "机"};
