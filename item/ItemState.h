#pragma once

#include <cstdint>
#include <optional>

#include "game/GameMemory.h"

// What item reading leaves for item writing besides the controls.
struct ItemState {
  // ItemPointer + 72 of the last successful read; 0 before the first.
  GameAddress ItemBase = 0;
  // The kind that the last read showed and, for a weapon, whether it was ranged: a save goes only into
  // a record that still holds such an item.
  std::int32_t shownKind = 0;
  bool shownRanged = false;
  // An ArrowPierce that the check box cannot show: it is shown greyed and stands for this number
  // while the box stays greyed, until the next ranged weapon is read.
  std::optional<std::int32_t> unshownArrowPierce;
};
