#pragma once

#include "item/ItemFields.h"
#include "item/ItemState.h"
#include "ui/FormControls.h"

// How a value on show stands against the value the last read showed: as read, changed (a save would
// write another value), or not a value a save could write at all.
enum class ValueState { AsRead, Changed, Unconvertible };

// The state of one field of the item on show; a field that the item lacks is as read.
ValueState StateOnShow(const FormControls& form, const ItemState& state, const ItemField& field);

// The mark the window gives a field's value: its state while the item frame is open, where the player
// edits; as read while it is closed, since a save or an undo has then taken the edits in or away.
ValueState MarkOf(const FormControls& form, const ItemState& state, const ItemField& field);

// Whether the item on show holds values that are not yet in the game: an item frame open with a value
// changed since the read, or one that does not convert.
bool ShowsEdits(const FormControls& form, const ItemState& state);
