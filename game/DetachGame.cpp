#include "game/DetachGame.h"

#include "game/InitMessages.h"

void DetachGame(GamePlatform& platform, PlatformHandle& hGameProcess, FormControls& form) {
  platform.CloseHandle(hGameProcess);
  hGameProcess = 0;
  form.SetEnabled(Control::CmdInit, true);
  form.SetEnabled(Control::CmdRead, false);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
}

bool DetachEndedGame(GamePlatform& platform, PlatformHandle& hGameProcess, FormControls& form,
                     Dialogs& dialogs, std::string_view title) {
  if (!platform.ProcessEnded(hGameProcess)) return false;
  dialogs.MsgBox(GameEndedMessage, MessageStyle::Error, title);
  DetachGame(platform, hGameProcess, form);
  return true;
}
