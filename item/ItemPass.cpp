#include "item/ItemPass.h"

#include "game/Hook.h"
#include "game/RunTimeError.h"
#include "item/ItemRecord.h"

namespace {

struct UnreadableField {};

std::int32_t ReadAt(GameMemory& memory, GameAddress address) {
  std::int32_t value = 0;
  if (!memory.ReadLong(address, value)) throw UnreadableField{};
  return value;
}

ItemPass ReadPass(GameMemory& memory) {
  ItemPass pass;
  pass.itemBase = AddressSum(ReadAt(memory, ItemPtrSlot), ItemBaseOffset);
  const auto field = [&](std::int64_t offset) { return ReadAt(memory, FieldAddress(pass.itemBase, offset)); };

  pass.kind = field(ItemKindOffset);
  if (HasBaseStats(pass.kind)) {
    pass.baseStats.emplace();
    for (int slot = 0; slot < BaseStatCount; ++slot)
      (*pass.baseStats)[slot] = field(BaseStatFieldOffset(slot));
  }
  if (const auto attrStart = AttrStart(pass.kind)) {
    pass.attrs.reserve(AttrCount);
    for (int index = 0; index < AttrCount; ++index)
      pass.attrs.push_back(field(AttrFieldOffset(*attrStart, index)));
  }
  if (pass.kind == Weapon && IsRanged(field(WeaponClassOffset))) {
    ArrowFields& arrows = pass.arrows.emplace();
    arrows.head = field(ArrowHeadOffset);
    arrows.pattern = field(ArrowPatternOffset);
    arrows.speed = field(ArrowSpeedOffset);
    arrows.pierce = field(ArrowPierceOffset);
  }
  pass.colorIndex = field(ColorIndexOffset);
  return pass;
}

}  // namespace

std::optional<ItemPass> ReadItemPass(GameMemory& memory) {
  try {
    return ReadPass(memory);
  } catch (const UnreadableField&) {
    return std::nullopt;
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}
