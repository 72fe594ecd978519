#pragma once

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "game/GameMemory.h"
#include "item/ItemState.h"

// "保存(&S)": writes the values on show back into the item last read.
void CmdSave_Click(GameMemory& memory, FormControls& form, Dialogs& dialogs, const ItemState& state);
