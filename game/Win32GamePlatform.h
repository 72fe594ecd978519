/*
 * Implements GamePlatform with thin calls to Windows, converting between PlatformHandle and the
 * native handle types.
 */
#pragma once

#include "game/GamePlatform.h"

// The user32 and kernel32 services that find and open the game and suspend its threads.
class Win32GamePlatform : public GamePlatform {
 public:
  PlatformHandle FindWindowA(std::string_view className, std::string_view title) override;
  void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) override;
  PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) override;
  void CloseHandle(PlatformHandle handle) override;
  // Waits with a zero timeout, so it polls and returns at once.
  bool ProcessEnded(PlatformHandle process) override;

  std::uint32_t ProcessId(PlatformHandle process) override;
  std::uint32_t CurrentProcessId() override;
  // Filters a snapshot of the whole system's threads by owner id; threads started afterwards
  // appear only in a later call.
  std::optional<std::vector<std::uint32_t>> ThreadIds(PlatformHandle process) override;
  PlatformHandle OpenThread(std::uint32_t threadId) override;
  bool SuspendThread(PlatformHandle thread) override;
  void ResumeThread(PlatformHandle thread) override;
  // Reads Eip from the thread's context, a register field that exists only in 32-bit x86 builds.
  std::optional<std::uint32_t> InstructionPointer(PlatformHandle thread) override;
  void FlushInstructionCache(PlatformHandle process, std::uint32_t address, std::uint32_t size) override;
  void Pause() override;
};
