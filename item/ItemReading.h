#pragma once

#include "game/GameMemory.h"
#include "game/GameProcess.h"
#include "item/ItemState.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "读取(&R)": shows the item that the game last published at ItemPtrSlot. When the game has ended since
// attaching, says so and detaches.
void CmdRead_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   GameProcess& hGameProcess, ItemState& state);
