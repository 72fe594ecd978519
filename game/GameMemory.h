#pragma once

#include <cstdint>
#include <span>

#include "base/RunTimeError.h"

// A 32-bit address in the game's address space, summed as a signed integer.
using GameAddress = std::int32_t;

// base + offset as a signed 32-bit sum; a sum outside that range is the overflow run-time error.
inline GameAddress AddressSum(GameAddress base, std::int64_t offset) {
  const std::int64_t sum = std::int64_t{base} + offset;
  if (sum < INT32_MIN || sum > INT32_MAX) throw RunTimeError(RunTimeErrorKind::Overflow);
  return static_cast<GameAddress>(sum);
}

// What WriteCodeByte did: whether the byte went in, and whether its page has the protection back that
// it had before; a page that was never made writable has.
struct CodeByteWrite {
  bool written;
  bool protectionRestored;
};

// The transfers through which every other part reads and writes the game. Each moves one value, or one
// block of bytes, on its own and says whether the platform carried it out.
class GameMemory {
 public:
  virtual ~GameMemory() = default;

  // Fills destination with the 4 bytes at address; when the read fails destination keeps its value.
  virtual bool ReadLong(GameAddress address, std::int32_t& destination) = 0;
  // The one byte at address; when the read fails destination keeps its value.
  virtual bool ReadByte(GameAddress address, std::uint8_t& destination) = 0;
  // Fills destination with the bytes from address on, in one transfer, so that they all come from the
  // same moment; true only when every byte was read, else what destination holds is not to be used.
  virtual bool ReadBytes(GameAddress address, std::span<std::uint8_t> destination) = 0;
  virtual bool WriteLong(GameAddress address, std::int32_t value) = 0;
  // Writes the low 8 bits of value as one byte.
  virtual bool WriteByte(GameAddress address, std::int32_t value) = 0;
  // As WriteByte, for a code page that refuses a plain write: makes the page writable for the write,
  // restores its protection and flushes the instruction cache.
  virtual CodeByteWrite WriteCodeByte(GameAddress address, std::int32_t value) = 0;
};
