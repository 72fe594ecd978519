#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/GameMemory.h"
#include "item/ItemRecord.h"

struct ArrowFields {
  std::int32_t head = 0;
  std::int32_t pattern = 0;
  std::int32_t speed = 0;
  std::int32_t pierce = 0;
};

// Everything one press of "读取(&R)" takes from the game, gathered before any control changes.
struct ItemPass {
  GameAddress itemBase = 0;
  std::int32_t kind = 0;
  std::optional<std::array<std::int32_t, BaseStatCount>> baseStats;  // weapons and armour
  std::vector<std::int32_t> attrs;                                   // all 47, or none for other kinds
  std::optional<ArrowFields> arrows;                                 // ranged weapons
  std::int32_t colorIndex = 0;
};

// Reads the item published at ItemPtrSlot, one 4-byte read per field in the order of a reading pass;
// nothing when the slot or a field cannot be read, or when a field's address would leave the signed
// 32-bit range.
std::optional<ItemPass> ReadItemPass(GameMemory& memory);
