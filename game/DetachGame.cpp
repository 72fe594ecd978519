/*
 * Returns the form to its not-attached state, closing the game's handle first, either on request
 * or after finding that the process has ended.
 */
#include "game/DetachGame.h"

#include "game/GameMessages.h"

void ShowNotAttached(FormControls& form) {
  form.SetEnabled(Control::CmdInit, true);
  form.SetEnabled(Control::CmdRead, false);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
}

void DetachGame(GameProcess& hGameProcess, FormControls& form) {
  hGameProcess.Reset();
  ShowNotAttached(form);
}

bool DetachEndedGame(GamePlatform& platform, GameProcess& hGameProcess, FormControls& form, Dialogs& dialogs,
                     std::string_view title) {
  // Has to come before DetachGame, which sets the handle to 0 and leaves no process to ask about.
  if (!platform.ProcessEnded(hGameProcess.Handle())) return false;
  dialogs.MsgBox(GameEndedMessage, MessageStyle::Error, title);
  DetachGame(hGameProcess, form);
  return true;
}
