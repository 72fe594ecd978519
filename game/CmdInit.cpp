#include "game/CmdInit.h"

#include "game/GameMessages.h"
#include "game/Hook.h"

void CmdInit_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   GameProcess& hGameProcess) {
  if (!AttachGame(platform, hGameProcess)) {
    dialogs.MsgBox(GameNotRunningMessage, MessageStyle::Error, InitErrorTitle);
    return;
  }
  if (!InstallHook(memory)) {
    // Back to not attached, so that the next press opens the process afresh.
    hGameProcess.Reset();
    dialogs.MsgBox(HookRefusedMessage, MessageStyle::Error, InitErrorTitle);
    return;
  }
  dialogs.MsgBox(InitDoneMessage, MessageStyle::Information, InitDoneTitle);
  form.SetEnabled(Control::CmdInit, false);
  form.SetEnabled(Control::CmdRead, true);
}
