/*
 * Fetches the whole item before showing any of it, so a pass that fails part-way puts none of its
 * values into the window or the state.
 */
#include "item/ItemReading.h"

#include <optional>

#include "item/ItemMessages.h"
#include "item/ItemWindow.h"

void CmdRead_Click(GameSession& game, FormControls& form, Dialogs& dialogs) {
  const std::optional<ItemPass> pass = ReadItemPass(game.memory);
  if (!pass) {
    // DetachEndedGame gives true when it has dealt with an ended game, so the read failure is
    // reported only otherwise.
    if (!DetachEndedGame(game, form, dialogs, ReadFailedTitle))
      dialogs.MsgBox(ReadFailedText, MessageStyle::Error, ReadFailedTitle);
    return;
  }
  ShowReadItem(game, form, *pass);
}

void ShowReadItem(GameSession& game, FormControls& form, const ItemPass& pass) {
  ItemState& state = game.state;
  DrawingHold hold(form);
  ShowItem(form, state, pass.item);
  state.ItemBase = pass.itemBase;
  state.asRead = pass.item;
  ShowItemOpen(form, state);
}
