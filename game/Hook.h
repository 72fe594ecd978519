#pragma once

#include <string_view>

#include "game/GameMemory.h"

inline constexpr GameAddress HookAddress = 0x46624E;
// mov [0x48FFF0], ecx; ret 8: the hooked routine publishes its item address and returns.
inline constexpr std::string_view HookCode = "89 0D F0 FF 48 00 C2 08 00";
inline constexpr GameAddress ItemPtrSlot = 0x48FFF0;

// How the game's code stands after InstallHook.
enum class HookOutcome {
  Installed,    // the patch is in
  Unchanged,    // refused: the game's code is as it was
  LeftChanged,  // refused, and a byte already changed could not be given its own back
};

struct HookInstall {
  HookOutcome outcome;
  bool protectionLeft;  // a code page made writable for a write did not get its protection back
};

// Reads the game's bytes at HookAddress, then writes the bytes of HookCode one by one from HookAddress
// up. A byte that the plain write cannot put into the code page goes through WriteCodeByte. When a
// byte cannot be read beforehand nothing is written; when neither write puts a byte in place, the bytes
// already changed are given the game's own back, every one of them tried even when one fails.
HookInstall InstallHook(GameMemory& memory);
