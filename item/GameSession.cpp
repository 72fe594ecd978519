/*
 * Begins and ends an attachment, clearing the history both times because its saves belong to the
 * process being left.
 */
#include "item/GameSession.h"

#include "item/CmdInit.h"
#include "item/DetachGame.h"
#include "item/GameMessages.h"

void AttachNewGame(GameSession& game, FormControls& form, Dialogs& dialogs) {
  // Happens before the attach is tried, so a failed attach also empties the history.
  game.history.Clear();
  CmdInit_Click(game.platform, game.memory, form, dialogs, game.hGameProcess);
}

bool DetachEndedGame(GameSession& game, FormControls& form, Dialogs& dialogs, std::string_view title) {
  if (!game.platform.ProcessEnded(game.hGameProcess.Handle())) return false;
  dialogs.MsgBox(GameEndedMessage, MessageStyle::Error, title);
  game.history.Clear();
  game.state.open = false;
  DetachGame(game.hGameProcess, form);
  return true;
}
