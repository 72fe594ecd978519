#pragma once

#include <cstdint>
#include <optional>

#include "game/GameMemory.h"
#include "item/Item.h"
#include "item/ItemRecord.h"

// Everything one press of "读取(&R)" takes from the game, gathered before any control changes.
struct ItemPass {
  GameAddress itemBase = 0;
  Item item;  // every field of its shape
};

// Reads the item published at ItemPtrSlot, one 4-byte read per field: the kind, the base stats and the
// attributes, the weapon class of a weapon, the arrow fields of a ranged one, the colour. Nothing when
// the slot or a field cannot be read, or when a field's address would leave the signed 32-bit range.
std::optional<ItemPass> ReadItemPass(GameMemory& memory);
