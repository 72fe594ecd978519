#pragma once

#include <string_view>

#include "game/GameMemory.h"

inline constexpr GameAddress HookAddress = 0x46624E;
// mov [0x48FFF0], ecx; ret 8: the hooked routine publishes its item address and returns.
inline constexpr std::string_view HookCode = "89 0D F0 FF 48 00 C2 08 00";
inline constexpr GameAddress ItemPtrSlot = 0x48FFF0;

// Writes the bytes of HookCode one by one from HookAddress up. A byte that the plain write cannot put
// into the code page goes through WriteCodeByte. False at the first byte that neither write puts in
// place; the bytes after it are not tried.
bool InstallHook(GameMemory& memory);
