#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A platform handle of a window, a process or a thread, 0 for none.
using PlatformHandle = std::uintptr_t;

// The window, process and thread services through which the editor finds and opens the game, and
// suspends its threads while its code changes.
class GamePlatform {
 public:
  virtual ~GamePlatform() = default;

  // The top-level window with this class and this whole title, or 0.
  virtual PlatformHandle FindWindowA(std::string_view className, std::string_view title) = 0;
  // The id of the process that owns the window, left at its preset 0 when the lookup fails.
  virtual void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) = 0;
  // A handle of the process with the access asked for, or 0.
  virtual PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) = 0;
  // Releases a process or thread handle that the editor gives up.
  virtual void CloseHandle(PlatformHandle handle) = 0;
  // Whether the process that the handle names has ended; an open handle keeps telling after the end.
  virtual bool ProcessEnded(PlatformHandle process) = 0;

  // The id of the process that the handle names, 0 when it cannot be told; the editor's own.
  virtual std::uint32_t ProcessId(PlatformHandle process) = 0;
  virtual std::uint32_t CurrentProcessId() = 0;
  // The ids of the threads that the process has at this moment, or nothing when they cannot be listed.
  virtual std::optional<std::vector<std::uint32_t>> ThreadIds(PlatformHandle process) = 0;
  // A handle of the thread that may suspend, resume and look at it, or 0.
  virtual PlatformHandle OpenThread(std::uint32_t threadId) = 0;
  // Stops the thread until it is resumed as often; false when it could not be suspended.
  virtual bool SuspendThread(PlatformHandle thread) = 0;
  virtual void ResumeThread(PlatformHandle thread) = 0;
  // The address of the next instruction of a suspended thread, once it has truly stopped there; nothing
  // when it cannot be read.
  virtual std::optional<std::uint32_t> InstructionPointer(PlatformHandle thread) = 0;
  // Makes the process execute the code in memory from address on as it is now.
  virtual void FlushInstructionCache(PlatformHandle process, std::uint32_t address, std::uint32_t size) = 0;
  // Lets the game's threads run on for a moment.
  virtual void Pause() = 0;
};
