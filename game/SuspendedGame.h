#pragma once

#include <cstdint>
#include <vector>

#include "game/GamePlatform.h"

// Every thread of the game's process suspended for as long as this lives, so that its code can change
// while none of them runs it. The threads are listed again after each round of suspending until no new
// one appears, since a thread still running may start others. Each thread is suspended by an owner that
// resumes it and closes its handle when it goes, so that every thread suspended runs again on every
// path, a constructor that throws (an allocation that fails while threads are listed or suspended) included.
// The editor's own process is never suspended: suspending its own threads would stop the editor itself.
class SuspendedGame {
 public:
  SuspendedGame(GamePlatform& platform, PlatformHandle process);

  // False when the threads could not be listed, or a thread that stays in the process could not be
  // opened, suspended or looked at, or the process is the editor's own: then the game may still run.
  bool StandsStill() const { return standsStill_; }
  // Whether a suspended thread will go on at an address in [from, from + size).
  bool AnyThreadIn(std::uint32_t from, std::uint32_t size) const;

 private:
  // One thread of the game, from its handle's opening to its closing, and suspended while `suspended`.
  class SuspendedThread {
   public:
    SuspendedThread(GamePlatform& platform, std::uint32_t id) : platform_(&platform), id_(id) {}
    ~SuspendedThread() { Release(); }
    SuspendedThread(SuspendedThread&& other) noexcept;
    SuspendedThread& operator=(SuspendedThread&&) = delete;
    SuspendedThread(const SuspendedThread&) = delete;
    SuspendedThread& operator=(const SuspendedThread&) = delete;

    // Opens, suspends and looks at the thread; false when a step fails, with nothing left suspended
    // or open.
    bool Suspend();
    std::uint32_t Id() const { return id_; }
    std::uint32_t InstructionPointer() const { return instructionPointer_; }

   private:
    void Release();

    GamePlatform* platform_;
    std::uint32_t id_;
    PlatformHandle thread_ = 0;
    bool suspended_ = false;
    std::uint32_t instructionPointer_ = 0;
  };

  bool Suspends(std::uint32_t id) const;
  bool Suspend(std::uint32_t id);

  GamePlatform& platform_;
  std::vector<SuspendedThread> threads_;
  bool standsStill_ = false;
};
