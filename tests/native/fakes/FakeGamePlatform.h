#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/GamePlatform.h"

// Top-level windows and processes as plain data. FindWindowA matches class and whole title exactly;
// OpenProcess opens only the processes listed in `openable` and records every request; the processes
// of the handles in `ended` have ended.
class FakeGamePlatform : public GamePlatform {
 public:
  struct Window {
    std::string className;
    std::string title;
    std::uint32_t processId;  // 0: the owner cannot be looked up, the destination stays as preset
  };
  struct OpenRequest {
    std::uint32_t access;
    bool inheritHandle;
    std::uint32_t processId;
  };

  PlatformHandle FindWindowA(std::string_view className, std::string_view title) override {
    for (std::size_t i = 0; i < windows.size(); ++i)
      if (windows[i].className == className && windows[i].title == title) return FirstWindow + i;
    return 0;
  }
  void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) override {
    const std::uint32_t owner = windows.at(window - FirstWindow).processId;
    if (owner != 0) processId = owner;
  }
  PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) override {
    opened.push_back({access, inheritHandle, processId});
    for (std::uint32_t id : openable)
      if (id == processId) return nextHandle++;
    return 0;
  }
  void CloseHandle(PlatformHandle process) override { closed.push_back(process); }
  bool ProcessEnded(PlatformHandle process) override { return ended.count(process) != 0; }

  std::vector<Window> windows;
  std::vector<std::uint32_t> openable;  // ids of the processes that may be opened
  PlatformHandle nextHandle = 0x104;    // the handle that the next successful open gives
  std::vector<OpenRequest> opened;
  std::vector<PlatformHandle> closed;
  std::set<PlatformHandle> ended;

 private:
  static constexpr PlatformHandle FirstWindow = 0x10010;
};
