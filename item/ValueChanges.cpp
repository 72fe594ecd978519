/*
 * Compares the values on show with those of the last read; ShowsEdits asks MarkOf field by field
 * until one is changed or does not convert.
 */
#include "item/ValueChanges.h"

ValueState MarkOf(const ItemState& state, const ShownItem& shown, const ItemField& field) {
  if (!state.open) return ValueState::AsRead;
  // Asked before the value, since a faulty field without one would otherwise count as read.
  if (shown.FaultOf(field)) return ValueState::Unconvertible;
  const auto& value = shown.item[field];
  if (!value) return ValueState::AsRead;
  return value == state.asRead[field] ? ValueState::AsRead : ValueState::Changed;
}

bool ShowsEdits(const ItemState& state, const ShownItem& shown) {
  for (const ItemField& field : ItemFields())
    if (MarkOf(state, shown, field) != ValueState::AsRead) return true;
  return false;
}
