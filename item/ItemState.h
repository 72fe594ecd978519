#pragma once

#include <cstdint>
#include <optional>

#include "game/GameMemory.h"
#include "item/ItemFields.h"
#include "item/ItemRecord.h"

// What item reading leaves for the other handlers besides the controls.
struct ItemState {
  // ItemPointer + 72 of the last successful read; 0 before the first.
  GameAddress ItemBase = 0;
  // The item that the last read showed: a save goes only into a record that still holds such an item.
  ItemShape shown;
  // The weapon class the last read found; 0 for other kinds, which have none.
  std::int32_t shownClass = 0;
  // The values the last read showed, field by field: what the window's values are told changed against.
  FieldValues asRead{};
  // An ArrowPierce that the check box cannot show: it is shown greyed and stands for this number
  // while the box stays greyed, until the next ranged weapon is read.
  std::optional<std::int32_t> unshownArrowPierce;
};
