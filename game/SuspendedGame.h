#pragma once

#include <cstdint>
#include <vector>

#include "game/GamePlatform.h"

// Every thread of the game's process suspended for as long as this lives, so that its code can change
// while none of them runs it. The threads are listed again after each round of suspending until no new
// one appears, since a thread still running may start others. Every thread suspended is resumed, and
// its handle closed, when this is destroyed, whatever happened in between.
class SuspendedGame {
 public:
  SuspendedGame(GamePlatform& platform, PlatformHandle process);
  ~SuspendedGame();
  SuspendedGame(const SuspendedGame&) = delete;
  SuspendedGame& operator=(const SuspendedGame&) = delete;

  // False when the threads could not be listed, or a thread that stays in the process could not be
  // opened, suspended or looked at: then the game may still run.
  bool StandsStill() const { return standsStill_; }
  // Whether a suspended thread will go on at an address in [from, from + size).
  bool AnyThreadIn(std::uint32_t from, std::uint32_t size) const;

 private:
  struct Held {
    std::uint32_t id;
    PlatformHandle thread;
    std::uint32_t instructionPointer;
  };

  bool Holds(std::uint32_t id) const;
  // Suspends the thread and notes where it stands; false, with nothing left suspended or open, when
  // one of the steps fails.
  bool Hold(std::uint32_t id);

  GamePlatform& platform_;
  std::vector<Held> held_;
  bool standsStill_ = false;
};
