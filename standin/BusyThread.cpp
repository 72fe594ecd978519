/*
 * One endless thread reads the record from a shared variable before each call, so the window's
 * thread can change it with an atomic exchange and no lock.
 */
#include "standin/BusyThread.h"

#include <windows.h>

#include "standin/GameCode.h"
#include "standin/TestChannel.h"

namespace {

volatile LONG busyRecord;
volatile LONG busyCalls;

DWORD WINAPI CallWithoutPause(void*) {
  for (;;) {
    if (StackMovedByCall(std::uint32_t(busyRecord)) != 0) ExitProcess(StandinStackMoved);
    InterlockedIncrement(&busyCalls);
  }
}

}  // namespace

bool StartBusyThread(std::uint32_t firstRecord) {
  // Set before the thread exists, so that its first call already passes this record.
  FollowOpenedItem(firstRecord);
  const HANDLE thread = CreateThread(nullptr, 0, CallWithoutPause, nullptr, 0, nullptr);
  if (!thread) return false;
  CloseHandle(thread);
  return true;
}

void FollowOpenedItem(std::uint32_t record) { InterlockedExchange(&busyRecord, LONG(record)); }

std::uint32_t BusyCalls() { return std::uint32_t(busyCalls); }
