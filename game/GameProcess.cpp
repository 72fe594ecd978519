#include "game/GameProcess.h"

bool AttachGame(GamePlatform& platform, PlatformHandle& hGameProcess) {
  const PlatformHandle window = platform.FindWindowA(GameWindowClass, GameWindowTitle);
  if (window == 0) return false;
  std::uint32_t processId = 0;
  platform.GetWindowThreadProcessId(window, processId);
  hGameProcess = platform.OpenProcess(GameProcessAccess, false, processId);
  return hGameProcess != 0;
}
