/*
 * Carries reads and writes of 32-bit values, single bytes and byte runs into another process
 * behind the GameMemory interface.
 */
#pragma once

#include "game/GameMemory.h"
#include "game/GameProcess.h"

// GameMemory over the game process that hGameProcess holds at the time of each call.
class ProcessMemory : public GameMemory {
 public:
  explicit ProcessMemory(const GameProcess& hGameProcess) : hGameProcess_(hGameProcess) {}

  bool ReadLong(GameAddress address, std::int32_t& destination) override;
  bool ReadByte(GameAddress address, std::uint8_t& destination) override;
  bool ReadBytes(GameAddress address, std::span<std::uint8_t> destination) override;
  bool WriteLong(GameAddress address, std::int32_t value) override;
  bool WriteByte(GameAddress address, std::int32_t value) override;
  CodeByteWrite WriteCodeByte(GameAddress address, std::int32_t value) override;

 private:
  // Held by reference, so the GameProcess must outlive this object; a copy would miss a later
  // attach or detach.
  const GameProcess& hGameProcess_;
};
