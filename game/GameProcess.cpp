/*
 * Finds the game through its window, asks that window for its process id and keeps the opened
 * handle, closing an earlier one first.
 */
#include "game/GameProcess.h"

void GameProcess::Attach(PlatformHandle process) {
  Reset();
  handle_ = process;
  if (process != 0) ++attachments_;
}

void GameProcess::Reset() {
  if (handle_ != 0) platform_.CloseHandle(handle_);
  handle_ = 0;
}

AttachResult AttachGame(GamePlatform& platform, GameProcess& hGameProcess) {
  const PlatformHandle window = platform.FindWindowA(GameWindowClass, GameWindowTitle);
  if (window == 0) return AttachResult::NoGameWindow;
  std::uint32_t processId = 0;
  platform.GetWindowThreadProcessId(window, processId);
  // A refused open passes through Attach as well, so an earlier handle is closed and Handle()
  // reads 0.
  hGameProcess.Attach(platform.OpenProcess(GameProcessAccess, false, processId));
  return hGameProcess.Handle() != 0 ? AttachResult::Attached : AttachResult::ProcessRefused;
}
