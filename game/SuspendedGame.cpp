#include "game/SuspendedGame.h"

#include <algorithm>
#include <set>

SuspendedGame::SuspendedGame(GamePlatform& platform, PlatformHandle process) : platform_(platform) {
  // A thread that could not be held may have ended in between; only one listed again is in the way.
  std::set<std::uint32_t> notHeld;
  for (;;) {
    const auto ids = platform_.ThreadIds(process);
    if (!ids) return;
    bool anyNew = false;
    for (std::uint32_t id : *ids) {
      if (Holds(id)) continue;
      if (notHeld.count(id)) return;
      anyNew = true;
      if (!Hold(id)) notHeld.insert(id);
    }
    if (!anyNew) break;
  }
  standsStill_ = true;
}

SuspendedGame::~SuspendedGame() {
  for (const Held& held : held_) {
    platform_.ResumeThread(held.thread);
    platform_.CloseHandle(held.thread);
  }
}

bool SuspendedGame::AnyThreadIn(std::uint32_t from, std::uint32_t size) const {
  return std::any_of(held_.begin(), held_.end(), [&](const Held& held) {
    return held.instructionPointer >= from && held.instructionPointer - from < size;
  });
}

bool SuspendedGame::Holds(std::uint32_t id) const {
  return std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.id == id; });
}

bool SuspendedGame::Hold(std::uint32_t id) {
  const PlatformHandle thread = platform_.OpenThread(id);
  if (thread == 0) return false;
  if (!platform_.SuspendThread(thread)) {
    platform_.CloseHandle(thread);
    return false;
  }
  // A suspension takes effect only once the thread has stopped, which reading its state waits for.
  const auto instructionPointer = platform_.InstructionPointer(thread);
  if (!instructionPointer) {
    platform_.ResumeThread(thread);
    platform_.CloseHandle(thread);
    return false;
  }
  held_.push_back({id, thread, *instructionPointer});
  return true;
}
