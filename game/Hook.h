#pragma once

#include <string_view>

#include "game/GameMemory.h"

inline constexpr GameAddress HookAddress = 0x46624E;
// mov [0x48FFF0], ecx; ret 8: the hooked routine publishes its item address and returns.
inline constexpr std::string_view HookCode = "89 0D F0 FF 48 00 C2 08 00";
inline constexpr GameAddress ItemPtrSlot = 0x48FFF0;

// Reads the game's bytes at HookAddress, then writes the bytes of HookCode one by one from HookAddress
// up. A byte that the plain write cannot put into the code page goes through WriteCodeByte. The game's
// code is never left half patched: when a byte cannot be read beforehand nothing is written, and when
// neither write puts a byte in place the bytes already changed get the game's own back. False then.
bool InstallHook(GameMemory& memory);
