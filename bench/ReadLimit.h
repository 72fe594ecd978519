#pragma once

#include <windows.h>

#include <vector>

#include "bench/BareTransfers.h"
#include "bench/PlainForm.h"
#include "bench/Timing.h"

// What a read of an item cannot go below, timed once a round beside it: the item's bare reads and one
// repaint of the filled plain window; and, in the same round, what one of the reads costs on this host
// now, which the figures scale with.
struct ReadLimit {
  std::vector<double> limit;     // microseconds: the reads and the repaint
  std::vector<double> transfer;  // microseconds: one read

  void TimeRound(HANDLE game, const std::vector<GameAddress>& reads, PlainForm& plain) {
    PumpMessages();
    limit.push_back(Time([&] {
      BareReads(game, reads);
      plain.Repaint();
    }));
    PumpMessages();
    transfer.push_back(Time([&] { BareReads(game, reads); }) / double(reads.size()));
  }
};
