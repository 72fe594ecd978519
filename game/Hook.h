#pragma once

#include <string_view>

#include "game/GameMemory.h"
#include "game/GamePlatform.h"

inline constexpr GameAddress HookAddress = 0x46624E;
// mov [0x48FFF0], ecx; ret 8: the hooked routine publishes its item address and returns.
inline constexpr std::string_view HookCode = "89 0D F0 FF 48 00 C2 08 00";
inline constexpr GameAddress ItemPtrSlot = 0x48FFF0;

// How InstallHook ended, and how it left the game's code.
enum class HookOutcome {
  Installed,           // the patch is in
  Unchanged,           // refused: the game's code is as it was
  LeftChanged,         // refused, and a byte already changed could not be given its own back
  ThreadInRoutine,     // nothing written: each time the game stood still, a thread stood in the patch
  ThreadNotSuspended,  // nothing written: a thread of the game could not be suspended
};

struct HookInstall {
  HookOutcome outcome;
  bool protectionLeft;  // a code page made writable for a write did not get its protection back
};

// With every thread of the game suspended and none of them about to run the bytes to be patched, reads
// the game's bytes at HookAddress, then writes the bytes of HookCode one by one from HookAddress up and
// flushes the instruction cache for them. A byte that the plain write cannot put into the code page goes
// through WriteCodeByte. When a byte cannot be read beforehand nothing is written; when neither write
// puts a byte in place, the bytes already changed are given the game's own back, every one of them
// tried even when one fails. A thread standing in the bytes is let go, and the game suspended again after a
// pause, a few times before InstallHook gives up. Every thread suspended is resumed on every path; an
// allocation that fails while the threads are listed or suspended, and the editor's own process, end it as
// a thread not suspended.
HookInstall InstallHook(GamePlatform& platform, PlatformHandle process, GameMemory& memory);
