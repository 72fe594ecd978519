#pragma once

#include "game/GameMemory.h"
#include "item/ItemState.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "读取(&R)": shows the item that the game last published at ItemPtrSlot.
void CmdRead_Click(GameMemory& memory, FormControls& form, Dialogs& dialogs, ItemState& state);
