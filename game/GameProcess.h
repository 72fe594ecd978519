#pragma once

#include <cstdint>
#include <string_view>

#include "game/GamePlatform.h"

inline constexpr std::string_view GameWindowClass = "SHADOW_FLARE";
inline constexpr std::string_view GameWindowTitle = "ShadowFlare for Window98/Me/2000/XP";
// The standard required rights, SYNCHRONIZE and every process-specific right.
inline constexpr std::uint32_t GameProcessAccess = 0x1F0FFF;

// The one owner of hGameProcess, the handle of the game's process: 0 until attaching succeeds. It is
// never closed on exit, on purpose: the hook and every read and write need it for the whole run, and
// the system releases it when the program ends. Only Reset gives it up earlier: after an attach that
// could not be completed, or once the game has ended.
class GameProcess {
 public:
  explicit GameProcess(GamePlatform& platform) : platform_(platform) {}
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Takes over what OpenProcess returned, 0 included; a handle held before is released first.
  void Attach(PlatformHandle process);
  // Closes the handle and goes back to not attached.
  void Reset();
  PlatformHandle Handle() const { return handle_; }
  // How many processes it has taken over: the system may give a new process the handle value of one
  // given up, and what was learnt of that one does not hold for the next.
  std::uint32_t Attachments() const { return attachments_; }

 private:
  GamePlatform& platform_;
  PlatformHandle handle_ = 0;
  std::uint32_t attachments_ = 0;
};

enum class AttachResult {
  Attached,        // hGameProcess holds the open handle
  NoGameWindow,    // hGameProcess as it was
  ProcessRefused,  // the window was found but its process could not be opened; hGameProcess 0
};

// Finds the game's window and opens its process into hGameProcess.
AttachResult AttachGame(GamePlatform& platform, GameProcess& hGameProcess);
