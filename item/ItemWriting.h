#pragma once

#include "game/GameMemory.h"
#include "item/ItemState.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "保存(&S)": writes the values on show back into the item last read.
void CmdSave_Click(GameMemory& memory, FormControls& form, Dialogs& dialogs, const ItemState& state);
