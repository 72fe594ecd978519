#pragma once

#include "game/GameMemory.h"
#include "game/GameProcess.h"
#include "item/ItemState.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "保存(&S)": writes the values on show back into the item last read, as long as its record still holds
// the kind of item on show. When the game has ended since attaching, says so and detaches.
void CmdSave_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   GameProcess& hGameProcess, const ItemState& state);
