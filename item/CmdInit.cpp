#include "item/CmdInit.h"

#include <string>

#include "game/Hook.h"
#include "item/DetachGame.h"
#include "item/GameMessages.h"

namespace {

// What the user is told of the hook: as much as is known of the game's code and of its pages.
std::string HookMessage(const HookInstall& hook) {
  // The game has to be run again then, which gives every page its own protection back too.
  if (hook.outcome == HookOutcome::LeftChanged) return std::string(HookLeftChangedMessage);
  if (hook.outcome == HookOutcome::ThreadInRoutine) return std::string(ThreadInRoutineMessage);
  if (hook.outcome == HookOutcome::ThreadNotSuspended) return std::string(ThreadNotSuspendedMessage);
  std::string message(hook.outcome == HookOutcome::Installed ? InitDoneMessage : HookRefusedMessage);
  if (hook.protectionLeft) message += ProtectionLeftNote;
  return message;
}

}  // namespace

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
  const HookInstall hook = InstallHook(platform, hGameProcess.Handle(), memory);
  if (hook.outcome != HookOutcome::Installed) {
    dialogs.MsgBox(HookMessage(hook), MessageStyle::Error, InitErrorTitle);
    DetachGame(hGameProcess, form);
    return;
  }
  dialogs.MsgBox(HookMessage(hook), MessageStyle::Information, InitDoneTitle);
  // Both buttons change at once, so that the focus leaving "初始化(&I)" never stops on another button on
  // its way to "读取(&R)", what the user presses next.
  const DrawingHold hold(form);
  form.SetEnabled(Control::CmdInit, false);
  form.SetEnabled(Control::CmdRead, true);
  form.SetFocus(Control::CmdRead);
}
