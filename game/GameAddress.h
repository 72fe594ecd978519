#pragma once

#include <cstdint>

#include "game/GameMemory.h"
#include "game/RunTimeError.h"

// base + offset as a signed 32-bit sum; a sum outside that range is the overflow run-time error.
inline GameAddress AddressSum(GameAddress base, std::int64_t offset) {
  const std::int64_t sum = std::int64_t{base} + offset;
  if (sum < INT32_MIN || sum > INT32_MAX) throw RunTimeError(RunTimeErrorKind::Overflow);
  return static_cast<GameAddress>(sum);
}
