/*
 * Collects an item field by field; a failed read or an address out of range ends the pass as an
 * exception, which ReadItemPass turns into nullopt, so a caller gets a whole item or none.
 */
#include "item/ItemPass.h"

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
  Item& item = pass.item;
  const auto at = [&](std::int64_t offset) { return ReadAt(memory, FieldAddress(pass.itemBase, offset)); };
  const auto readPart = [&](ItemPart part) {
    for (const ItemField& field : FieldsOf(part))
      if (const auto offset = FieldOffset(field, item.Shape())) item[field] = at(*offset);
  };

  // readPart asks for the shape anew at each field, so the kind must be set before the first part,
  // and the weapon class before the arrows.
  item.kind = at(ItemKindOffset);
  readPart(ItemPart::BaseStats);
  readPart(ItemPart::Attrs);
  if (item.kind == Weapon) item.weaponClass = at(WeaponClassOffset);
  readPart(ItemPart::Arrows);
  readPart(ItemPart::Colour);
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
