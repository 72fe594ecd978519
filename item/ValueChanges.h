#pragma once

#include "item/ItemFields.h"
#include "item/ItemState.h"
#include "item/ItemWindow.h"

// How a value on show stands against the value the last read showed: as read, changed (a save would
// write another value), or not a value a save could write at all.
enum class ValueState { AsRead, Changed, Unconvertible };

// The mark the window gives a field's value, of the item on show as the window gives it back: its state
// while an item is open, where the player edits; as read while none is, since a save or an undo has
// then taken the edits in or away, and for a field the item lacks.
ValueState MarkOf(const ItemState& state, const ShownItem& shown, const ItemField& field);

// Whether the item on show holds values that are not yet in the game: an item open with a value changed
// since the read, or one that does not convert.
bool ShowsEdits(const ItemState& state, const ShownItem& shown);
