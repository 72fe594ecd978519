#include "item/GameSession.h"

#include "game/CmdInit.h"
#include "game/DetachGame.h"

void AttachNewGame(GameSession& game, FormControls& form, Dialogs& dialogs) {
  game.history.Clear();
  CmdInit_Click(game.platform, game.memory, form, dialogs, game.hGameProcess);
}

bool DetachEndedGame(GameSession& game, FormControls& form, Dialogs& dialogs, std::string_view title) {
  if (!DetachEndedGame(game.platform, game.hGameProcess, form, dialogs, title)) return false;
  game.history.Clear();
  return true;
}
