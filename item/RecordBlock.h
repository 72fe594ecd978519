#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/GameMemory.h"
#include "item/Item.h"
#include "item/ItemRecord.h"

// The bytes of an item record from its kind to the last byte the editor knows of any record, read in one
// transfer: what a save checks and keeps, and what its undo compares, come from one moment of the game.
class RecordBlock {
 public:
  // Nothing when the record cannot be read.
  static std::optional<RecordBlock> Read(GameMemory& memory, GameAddress itemBase);

  // The 4-byte field at a record offset.
  std::int32_t Long(std::int32_t offset) const;
  // The byte at a record offset.
  std::uint8_t Byte(std::int32_t offset) const { return bytes_[offset - First]; }
  // The shape of the item the record holds, by its kind and weapon class.
  ItemShape Shape() const;
  // The item the record holds: its kind, its weapon class and every field of its shape.
  Item ItemHeld() const;

  // The first record offset the block holds, and one past the last.
  static constexpr std::int32_t First = ItemKindOffset;
  static constexpr std::int32_t End = ItemRecordSize;

 private:
  explicit RecordBlock(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<std::uint8_t> bytes_;
};
