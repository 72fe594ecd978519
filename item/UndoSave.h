#pragma once

#include "item/GameSession.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// Whether a save of this run can be taken back: what greys "撤销上次保存(&U)" or not.
bool CanUndoSave(const GameSession& game);

// "撤销上次保存(&U)" and Ctrl+Z: takes the newest save of the run back, after asking. Each field the save
// changed gets its value from before the save, where it still holds what the save wrote; a field the
// game has changed since keeps the game's value. A record that no longer holds the item the save wrote
// is left alone, and the user decides whether the save leaves the list. Nothing to take back: nothing.
// Unless the user answers No, the focus goes to "读取(&R)" (NextFocus.h).
void UndoLastSave(GameSession& game, FormControls& form, Dialogs& dialogs);
