#pragma once

#include "item/GameSession.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "保存(&S)": writes the item on show back into the item last read, as long as its record still holds
// the kind of item on show, and keeps what the fields held so that the save can be taken back. Every
// value is converted before the first write, and a write that fails puts back what the save had
// written: the item is saved whole or not at all. When the game has ended since attaching, says so and
// detaches.
void CmdSave_Click(GameSession& game, FormControls& form, Dialogs& dialogs);
