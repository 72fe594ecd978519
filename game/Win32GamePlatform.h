#pragma once

#include "game/GamePlatform.h"

// The user32 and kernel32 services that find and open the game.
class Win32GamePlatform : public GamePlatform {
 public:
  PlatformHandle FindWindowA(std::string_view className, std::string_view title) override;
  void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) override;
  PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) override;
  void CloseHandle(PlatformHandle process) override;
  bool ProcessEnded(PlatformHandle process) override;
};
