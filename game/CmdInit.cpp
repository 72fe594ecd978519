#include "game/CmdInit.h"

#include "game/GameProcess.h"
#include "game/Hook.h"
#include "game/GameMessages.h"

void CmdInit_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   PlatformHandle& hGameProcess) {
  if (!AttachGame(platform, hGameProcess)) {
    dialogs.MsgBox(GameNotRunningMessage, MessageStyle::Error, InitErrorTitle);
    return;
  }
  if (!InstallHook(memory)) {
    // Back to not attached, so that the next press opens the process afresh.
    platform.CloseHandle(hGameProcess);
    hGameProcess = 0;
    dialogs.MsgBox(HookRefusedMessage, MessageStyle::Error, InitErrorTitle);
    return;
  }
  dialogs.MsgBox(InitDoneMessage, MessageStyle::Information, InitDoneTitle);
  form.SetEnabled(Control::CmdInit, false);
  form.SetEnabled(Control::CmdRead, true);
}
