#pragma once

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "game/GameMemory.h"
#include "game/GamePlatform.h"
#include "item/ItemState.h"

// "读取(&R)": shows the item that the game last published at ItemPtrSlot. When the game has ended since
// attaching, says so and detaches.
void CmdRead_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   PlatformHandle& hGameProcess, ItemState& state);
