#pragma once

#include <cstdint>
#include <optional>

#include "game/GameMemory.h"
#include "item/Item.h"

// What the window holds of the item on show besides its controls.
struct ItemState {
  // ItemPointer + 72 of the last successful read; 0 before the first.
  GameAddress ItemBase = 0;
  // The item the last read showed, as the game holds it once a save has written into it: what the
  // window's values are told changed against, and the kind and class a save goes only into.
  Item asRead;
  // An item is open in the window and takes edits: from a read until a save or an undo closes it, or the
  // game is given up.
  bool open = false;
  // An ArrowPierce that the check box cannot show: it is shown greyed and stands for this number
  // while the box stays greyed, until the next ranged weapon is read.
  std::optional<std::int32_t> unshownArrowPierce;
};
