#pragma once

#include "item/GameSession.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "读取(&R)": shows the item that the game last published at ItemPtrSlot. When the game has ended since
// attaching, says so and detaches.
void CmdRead_Click(GameSession& game, FormControls& form, Dialogs& dialogs);
