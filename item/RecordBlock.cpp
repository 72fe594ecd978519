/*
 * Copies the record's bytes from offset 12 up to 832 in one read and decodes fields from that
 * copy, so Shape and ItemHeld agree even if the game changes the record meanwhile.
 */
#include "item/RecordBlock.h"

std::optional<RecordBlock> RecordBlock::Read(GameMemory& memory, GameAddress itemBase) {
  std::vector<std::uint8_t> bytes(End - First);
  if (!memory.ReadBytes(FieldAddress(itemBase, First), bytes)) return std::nullopt;
  return RecordBlock(std::move(bytes));
}

std::int32_t RecordBlock::Long(std::int32_t offset) const {
  // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. Each byte is widened to unsigned
  // before its shift, since a high byte moved up 24 places may not fit a signed int.
  return std::int32_t(std::uint32_t(Byte(offset)) | std::uint32_t(Byte(offset + 1)) << 8 |
                      std::uint32_t(Byte(offset + 2)) << 16 | std::uint32_t(Byte(offset + 3)) << 24);
}

ItemShape RecordBlock::Shape() const { return ShapeOf(Long(ItemKindOffset), Long(WeaponClassOffset)); }

Item RecordBlock::ItemHeld() const {
  Item item;
  item.kind = Long(ItemKindOffset);
  if (item.kind == Weapon) item.weaponClass = Long(WeaponClassOffset);
  const ItemShape shape = item.Shape();
  for (const ItemField& field : ItemFields())
    if (const auto offset = FieldOffset(field, shape)) item[field] = Long(*offset);
  return item;
}
