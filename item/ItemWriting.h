#pragma once

#include "item/GameSession.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "保存(&S)": writes the item on show back into the item last read, as long as its record still holds
// the kind of item on show, and keeps what the fields held so that the save can be taken back. Every
// value is converted before the first write, and a write that fails puts back what the save had
// written: the item is saved whole or not at all. When the game has ended since attaching, says so and
// detaches. The focus goes where the next step is (NextFocus.h): to the control of a value that stopped
// the save, else to "读取(&R)".
void CmdSave_Click(GameSession& game, FormControls& form, Dialogs& dialogs);
