#pragma once

#include <windows.h>

#include <chrono>

// Microseconds on the performance counter, from an arbitrary start.
inline double Microseconds() {
  static const double perMicrosecond = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(frequency.QuadPart) / 1e6;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return double(now.QuadPart) / perMicrosecond;
}

// The time that one call of `work` takes, in microseconds.
template <typename Work>
double Time(Work&& work) {
  const double start = Microseconds();
  work();
  return Microseconds() - start;
}

// Handles every message waiting for this thread, paints included. A thread with windows must go on doing
// so while it waits: a message that another program sends to one of them would hold that program up.
inline void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Checks `condition` about once a millisecond, handling this thread's messages in between, until it
// holds or the time is up; true when it held. Finer than the tests' WaitUntil, whose 10 ms steps would
// show in the figures.
template <typename Condition>
bool WaitBriefly(Condition condition, std::chrono::milliseconds timeout) {
  const double deadline = Microseconds() + double(timeout.count()) * 1000;
  while (!condition()) {
    if (Microseconds() >= deadline) return false;
    PumpMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  return true;
}
