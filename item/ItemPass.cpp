#include "item/ItemPass.h"

#include <span>

#include "base/RunTimeError.h"
#include "game/Hook.h"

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
  const auto at = [&](std::int64_t offset) { return ReadAt(memory, FieldAddress(pass.itemBase, offset)); };
  const auto readFields = [&](std::span<const ItemField> fields) {
    for (const ItemField& field : fields)
      if (const auto offset = FieldOffset(field, pass.shape)) pass.values[field.id] = at(*offset);
  };

  pass.shape.kind = at(ItemKindOffset);
  readFields(BaseStatFields());
  readFields(AttrFields());
  if (pass.shape.kind == Weapon) {
    pass.weaponClass = at(WeaponClassOffset);
    pass.shape.ranged = IsRanged(pass.weaponClass);
  }
  readFields(ArrowFields());
  readFields({&ColourField(), 1});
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
