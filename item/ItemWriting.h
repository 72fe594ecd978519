#pragma once

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "game/GameMemory.h"
#include "game/GamePlatform.h"
#include "item/ItemState.h"

// "保存(&S)": writes the values on show back into the item last read, as long as its record still holds
// the kind of item on show. When the game has ended since attaching, says so and detaches.
void CmdSave_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   PlatformHandle& hGameProcess, const ItemState& state);
