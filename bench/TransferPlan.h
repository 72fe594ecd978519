#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/GameMemory.h"

// One transfer between the editor and the game: a 4-byte value, or a block of bytes read at once.
struct Transfer {
  enum Direction { Read, Write };
  Direction direction;
  GameAddress address;
  std::int32_t value;                         // the value written, or the value read; 0 for a block
  std::uint32_t size = sizeof(std::int32_t);  // the bytes moved
};

// The reads of one press of "读取(&R)" on a ranged weapon whose record is at itemPointer, in their order:
// the item slot, the kind, 23 base stats, 47 attributes, the weapon class, 4 arrow fields, the colour.
std::vector<GameAddress> RangedWeaponReads(GameAddress itemPointer);

// The transfers of one save of that weapon, in their order: the record read in one block from the kind to
// the last attribute, then the colour, 23 base stats, 47 attributes and 4 arrow fields written. Values
// are left 0.
std::vector<Transfer> RangedWeaponSave(GameAddress itemPointer);

// The transfers of taking back a save of that weapon that changed every field: the block read before the
// question and again after it, then the 75 fields written back in the order of the save.
std::vector<Transfer> RangedWeaponUndo(GameAddress itemPointer);

// True when `log` holds the transfers of `plan` in the same order: same directions, addresses and sizes.
bool FollowsPlan(const std::vector<Transfer>& log, const std::vector<Transfer>& plan);
bool FollowsPlan(const std::vector<Transfer>& log, const std::vector<GameAddress>& reads);

// Passes every transfer on to another GameMemory and keeps a log of them; for checking, never timed.
class TransferLog : public GameMemory {
 public:
  explicit TransferLog(GameMemory& memory) : memory_(memory) {}

  bool ReadLong(GameAddress address, std::int32_t& destination) override;
  bool ReadByte(GameAddress address, std::uint8_t& destination) override;
  bool ReadBytes(GameAddress address, std::span<std::uint8_t> destination) override;
  bool WriteLong(GameAddress address, std::int32_t value) override;
  bool WriteByte(GameAddress address, std::int32_t value) override;
  CodeByteWrite WriteCodeByte(GameAddress address, std::int32_t value) override;

  std::vector<Transfer> transfers;

 private:
  GameMemory& memory_;
};
