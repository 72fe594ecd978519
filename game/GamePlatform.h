#pragma once

#include <cstdint>
#include <string_view>

// A platform handle of a window or a process, 0 for none.
using PlatformHandle = std::uintptr_t;

// The window and process services through which the editor finds and opens the game.
class GamePlatform {
 public:
  virtual ~GamePlatform() = default;

  // The top-level window with this class and this whole title, or 0.
  virtual PlatformHandle FindWindowA(std::string_view className, std::string_view title) = 0;
  // The id of the process that owns the window, left at its preset 0 when the lookup fails.
  virtual void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) = 0;
  // A handle of the process with the access asked for, or 0.
  virtual PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) = 0;
  // Releases a process handle that the editor gives up.
  virtual void CloseHandle(PlatformHandle process) = 0;
  // Whether the process that the handle names has ended; an open handle keeps telling after the end.
  virtual bool ProcessEnded(PlatformHandle process) = 0;
};
