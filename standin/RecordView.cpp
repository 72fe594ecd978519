/*
 * Turns a record's raw bytes into the text of the detail panel. DescribeRecord reads the kind
 * first, and the kind decides whether weapon fields, base stats and attributes follow. Nothing is
 * cached, so each call shows the bytes of that moment.
 */
#include "standin/RecordView.h"

#include <array>
#include <cstring>
#include <string_view>

#include "item/ItemRecord.h"

namespace {

// Indexed by stat number, so the order matters; an entry such as "(12)" shows its own index.
constexpr std::array<std::string_view, BaseStatCount> BaseStatNames = {
    "攻击", "命中", "防御", "回避", "魔攻", "魔命", "魔防", "魔回", "攻速", "步速", "耐限", "耐久",
    "(12)", "(13)", "火",   "水",   "地",   "雷",   "圣",   "暗",   "透",   "机",   "(22)"};

// Copying the bytes avoids any demand on the alignment of record + offset.
std::int32_t Long(const std::uint8_t* record, std::int32_t offset) {
  std::int32_t value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// A list value with the entry it stands for, or "?" when the list has none.
template <std::size_t N>
std::string Choice(std::int32_t value, const std::array<std::string_view, N>& list) {
  // The value comes straight from memory and may be anything; the range check keeps the lookup
  // inside the list, so -1 gives "-1 (?)".
  const std::string_view entry = value >= 0 && value < std::int32_t(N) ? list[value] : "?";
  return std::to_string(value) + " (" + std::string(entry) + ")";
}

// Fields as "name value" cells, DetailColumns to a row, separated by tabs.
std::string Rows(int count, auto name, auto value) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // A row ends at its third cell or at the last cell of all: with 7 cells, after i = 2, 5 and 6.
    const bool last = i % DetailColumns == DetailColumns - 1 || i == count - 1;
    text += std::string(name(i)) + " " + std::to_string(value(i)) + (last ? "\r\n" : "\t");
  }
  return text;
}

}  // namespace

std::string DescribeRecord(const std::uint8_t* record) {
  const std::int32_t kind = Long(record, ItemKindOffset);
  std::string text = std::string(KindCaption(kind)) + " (" + std::to_string(kind) + ")";
  text += "    颜色: " + Choice(Long(record, ColorIndexOffset), ColourList) + "\r\n";
  if (kind == Weapon) {
    const std::int32_t weaponClass = Long(record, WeaponClassOffset);
    text += "武器类别: " + std::to_string(weaponClass) + (IsRanged(weaponClass) ? " (远程)" : "") + "\r\n";
    text += "箭头种类: " + Choice(Long(record, ArrowHeadOffset), ArrowHeadList);
    text += "    箭支数量: " + Choice(Long(record, ArrowPatternOffset), ArrowPatternList) + "\r\n";
    text += "箭支速度: " + std::to_string(Long(record, ArrowSpeedOffset));
    text += "    箭支贯穿: " + std::to_string(Long(record, ArrowPierceOffset)) + "\r\n";
  }
  if (HasBaseStats(kind)) {
    text += "\r\n基本属性:\r\n";
    text += Rows(
        BaseStatCount, [](int i) { return BaseStatNames[i]; },
        [&](int i) { return Long(record, BaseStatOffset + BaseStatStride * i); });
  }
  // A kind without attributes gives an empty optional, and the section is left out.
  if (const auto attrStart = AttrStart(kind)) {
    text += "\r\n附加属性:\r\n";
    text += Rows(
        AttrCount, [](int h) { return AttrName[h]; },
        [&](int h) { return Long(record, *attrStart + AttrStride * h); });
  }
  return text;
}
