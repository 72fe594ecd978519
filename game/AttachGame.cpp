/*
 * Goes from window to process id to process handle; the id starts at 0, so a failed lookup hands 0
 * to OpenProcess.
 */
#include "game/AttachGame.h"

AttachResult AttachGame(GamePlatform& platform, PlatformHandle& hGameProcess) {
  const PlatformHandle window = platform.FindWindowA(GameWindowClass, GameWindowTitle);
  if (window == 0) return AttachResult::NoGameWindow;
  std::uint32_t processId = 0;
  platform.GetWindowThreadProcessId(window, processId);
  hGameProcess = platform.OpenProcess(GameProcessAccess, false, processId);
  return hGameProcess != 0 ? AttachResult::Attached : AttachResult::ProcessRefused;
}
