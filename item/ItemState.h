#pragma once

#include <cstdint>
#include <optional>

#include "game/GameMemory.h"

// What item reading leaves for item writing besides the controls.
struct ItemState {
  // ItemPointer + 72 of the last successful read; 0 before the first.
  GameAddress ItemBase = 0;
  // An ArrowPierce that the check box cannot show: it is shown greyed and stands for this number
  // until the user changes the box or the next read.
  std::optional<std::int32_t> unshownArrowPierce;
};
