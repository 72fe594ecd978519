#pragma once

#include "item/GameSession.h"
#include "item/ItemPass.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "读取(&R)": shows the item that the game last published at ItemPtrSlot. When the game has ended since
// attaching, says so and detaches.
void CmdRead_Click(GameSession& game, FormControls& form, Dialogs& dialogs);

// What a read pass that succeeded leaves, as "读取(&R)" leaves it: the item on show with the window's
// drawing held, ItemBase, the values as read, and the item open for edits.
void ShowReadItem(GameSession& game, FormControls& form, const ItemPass& pass);
