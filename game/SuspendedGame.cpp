#include "game/SuspendedGame.h"

#include <algorithm>
#include <set>
#include <utility>

SuspendedGame::SuspendedGame(GamePlatform& platform, PlatformHandle process) : platform_(platform) {
  if (platform_.ProcessId(process) == platform_.CurrentProcessId()) return;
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

bool SuspendedGame::AnyThreadIn(std::uint32_t from, std::uint32_t size) const {
  return std::any_of(held_.begin(), held_.end(), [&](const HeldThread& held) {
    return held.InstructionPointer() >= from && held.InstructionPointer() - from < size;
  });
}

bool SuspendedGame::Holds(std::uint32_t id) const {
  return std::any_of(held_.begin(), held_.end(), [&](const HeldThread& held) { return held.Id() == id; });
}

// The owner comes first, so that the thread is in its hands from the moment it is opened.
bool SuspendedGame::Hold(std::uint32_t id) {
  held_.emplace_back(platform_, id);
  if (held_.back().Hold()) return true;
  held_.pop_back();
  return false;
}

SuspendedGame::HeldThread::HeldThread(HeldThread&& other) noexcept
    : platform_(other.platform_),
      id_(other.id_),
      thread_(std::exchange(other.thread_, 0)),
      suspended_(std::exchange(other.suspended_, false)),
      instructionPointer_(other.instructionPointer_) {}

bool SuspendedGame::HeldThread::Hold() {
  thread_ = platform_->OpenThread(id_);
  if (thread_ == 0) return false;
  suspended_ = platform_->SuspendThread(thread_);
  // A suspension takes effect only once the thread has stopped, which reading its state waits for.
  const auto instructionPointer = suspended_ ? platform_->InstructionPointer(thread_) : std::nullopt;
  if (!instructionPointer) {
    Release();
    return false;
  }
  instructionPointer_ = *instructionPointer;
  return true;
}

void SuspendedGame::HeldThread::Release() {
  if (suspended_) platform_->ResumeThread(thread_);
  if (thread_ != 0) platform_->CloseHandle(thread_);
  suspended_ = false;
  thread_ = 0;
}
