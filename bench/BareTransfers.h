#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "bench/TransferPlan.h"

// The transfers of a pass made plainly, one ReadProcessMemory or WriteProcessMemory each and nothing
// else: the baselines of the handlers' transfers.

inline void* AsPointer(GameAddress address) {
  return reinterpret_cast<void*>(std::uintptr_t{static_cast<std::uint32_t>(address)});
}

inline void BareReads(HANDLE process, const std::vector<GameAddress>& reads) {
  std::int32_t value = 0;
  SIZE_T moved = 0;
  for (GameAddress address : reads)
    ReadProcessMemory(process, AsPointer(address), &value, sizeof value, &moved);
}

// Blocks are read into `space`, which must hold the largest of them.
inline void BareTransfers(HANDLE process, const std::vector<Transfer>& transfers,
                          std::vector<std::uint8_t>& space) {
  SIZE_T moved = 0;
  for (const Transfer& transfer : transfers) {
    std::int32_t value = transfer.value;
    if (transfer.direction == Transfer::Write)
      WriteProcessMemory(process, AsPointer(transfer.address), &value, sizeof value, &moved);
    else if (transfer.size == sizeof value)
      ReadProcessMemory(process, AsPointer(transfer.address), &value, sizeof value, &moved);
    else
      ReadProcessMemory(process, AsPointer(transfer.address), space.data(), transfer.size, &moved);
  }
}
