#pragma once

#include <cstdint>
#include <string_view>

#include "game/GamePlatform.h"

inline constexpr std::string_view GameWindowClass = "SHADOW_FLARE";
inline constexpr std::string_view GameWindowTitle = "ShadowFlare for Window98/Me/2000/XP";
// The standard required rights, SYNCHRONIZE and every process-specific right.
inline constexpr std::uint32_t GameProcessAccess = 0x1F0FFF;

enum class AttachResult {
  Attached,        // hGameProcess holds the open handle
  NoGameWindow,    // hGameProcess as it was
  ProcessRefused,  // the window was found but its process could not be opened; hGameProcess 0
};

// Finds the game's window and opens its process into hGameProcess.
AttachResult AttachGame(GamePlatform& platform, PlatformHandle& hGameProcess);
