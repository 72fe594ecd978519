#include "game/SuspendedGame.h"

#include <algorithm>
#include <set>
#include <utility>

SuspendedGame::SuspendedGame(GamePlatform& platform, PlatformHandle process) : platform_(platform) {
  if (platform_.ProcessId(process) == platform_.CurrentProcessId()) return;
  // A thread that could not be suspended may have ended in between; only one listed again is in the way.
  std::set<std::uint32_t> notSuspended;
  for (;;) {
    const auto ids = platform_.ThreadIds(process);
    if (!ids) return;
    bool anyNew = false;
    for (std::uint32_t id : *ids) {
      if (Suspends(id)) continue;
      if (notSuspended.count(id)) return;
      anyNew = true;
      if (!Suspend(id)) notSuspended.insert(id);
    }
    if (!anyNew) break;
  }
  standsStill_ = true;
}

bool SuspendedGame::AnyThreadIn(std::uint32_t from, std::uint32_t size) const {
  return std::any_of(threads_.begin(), threads_.end(), [&](const SuspendedThread& thread) {
    return thread.InstructionPointer() >= from && thread.InstructionPointer() - from < size;
  });
}

bool SuspendedGame::Suspends(std::uint32_t id) const {
  return std::any_of(threads_.begin(), threads_.end(),
                     [&](const SuspendedThread& thread) { return thread.Id() == id; });
}

// The owner comes first, so that the thread is in its hands from the moment it is opened.
bool SuspendedGame::Suspend(std::uint32_t id) {
  threads_.emplace_back(platform_, id);
  if (threads_.back().Suspend()) return true;
  threads_.pop_back();
  return false;
}

SuspendedGame::SuspendedThread::SuspendedThread(SuspendedThread&& other) noexcept
    : platform_(other.platform_),
      id_(other.id_),
      thread_(std::exchange(other.thread_, 0)),
      suspended_(std::exchange(other.suspended_, false)),
      instructionPointer_(other.instructionPointer_) {}

bool SuspendedGame::SuspendedThread::Suspend() {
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

void SuspendedGame::SuspendedThread::Release() {
  if (suspended_) platform_->ResumeThread(thread_);
  if (thread_ != 0) platform_->CloseHandle(thread_);
  suspended_ = false;
  thread_ = 0;
}
