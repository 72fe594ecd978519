/*
 * Handles the click that attaches the editor to the running game: it opens the process, installs
 * the hook and only then enables reading, and each failure shows an error and returns early.
 */
#include "game/CmdInit.h"

#include "game/DetachGame.h"
#include "game/GameMessages.h"
#include "game/Hook.h"

void CmdInit_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   GameProcess& hGameProcess) {
  switch (AttachGame(platform, hGameProcess)) {
    case AttachResult::Attached:
      break;
    case AttachResult::NoGameWindow:
      dialogs.MsgBox(GameNotRunningMessage, MessageStyle::Error, InitErrorTitle);
      return;
    case AttachResult::ProcessRefused:
      dialogs.MsgBox(ProcessRefusedMessage, MessageStyle::Error, InitErrorTitle);
      return;
  }
  if (!InstallHook(memory)) {
    dialogs.MsgBox(HookRefusedMessage, MessageStyle::Error, InitErrorTitle);
    // The process is already open at this point, so it is given up again and the next click starts
    // from a fresh attach.
    DetachGame(hGameProcess, form);
    return;
  }
  dialogs.MsgBox(InitDoneMessage, MessageStyle::Information, InitDoneTitle);
  form.SetEnabled(Control::CmdInit, false);
  form.SetEnabled(Control::CmdRead, true);
}
