#pragma once

#include <cstdint>
#include <string_view>

#include "game/GamePlatform.h"

inline constexpr std::string_view GameWindowClass = "SHADOW_FLARE";
inline constexpr std::string_view GameWindowTitle = "ShadowFlare for Window98/Me/2000/XP";
// The standard required rights, SYNCHRONIZE and every process-specific right.
inline constexpr std::uint32_t GameProcessAccess = 0x1F0FFF;

// Finds the game's window and opens its process into hGameProcess; true when the handle is non-zero.
bool AttachGame(GamePlatform& platform, PlatformHandle& hGameProcess);
