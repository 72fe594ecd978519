#pragma once

#include <cstdint>

#include "game/GameAddress.h"
#include "item/ItemRecord.h"

// Field addresses are summed from ItemBase as signed 32-bit integers; a sum outside that range throws
// RunTimeError Overflow, so no field is ever touched at a wrapped address.
inline GameAddress FieldAddress(GameAddress itemBase, std::int64_t offsetFromPointer) {
  return AddressSum(itemBase, offsetFromPointer - ItemBaseOffset);
}

constexpr std::int64_t BaseStatFieldOffset(int slot) {
  return BaseStatOffset + std::int64_t{BaseStatStride} * slot;
}

constexpr std::int64_t AttrFieldOffset(std::int32_t attrStart, int index) {
  return attrStart + std::int64_t{AttrStride} * index;
}
