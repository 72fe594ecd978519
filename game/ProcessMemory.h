#pragma once

#include "game/GameMemory.h"
#include "game/GamePlatform.h"

// GameMemory over the game process that hGameProcess names at the time of each call.
class ProcessMemory : public GameMemory {
 public:
  explicit ProcessMemory(const PlatformHandle& hGameProcess) : hGameProcess_(hGameProcess) {}

  bool ReadLong(GameAddress address, std::int32_t& destination) override;
  bool WriteLong(GameAddress address, std::int32_t value) override;
  bool WriteByte(GameAddress address, std::int32_t value) override;
  bool WriteCodeByte(GameAddress address, std::int32_t value) override;

 private:
  const PlatformHandle& hGameProcess_;
};

// The user32 and kernel32 services that find and open the game.
class Win32GamePlatform : public GamePlatform {
 public:
  PlatformHandle FindWindowA(std::string_view className, std::string_view title) override;
  void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) override;
  PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) override;
  void CloseHandle(PlatformHandle process) override;
};
