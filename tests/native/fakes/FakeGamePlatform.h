#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/GamePlatform.h"

// Top-level windows, processes and the game's threads as plain data. FindWindowA matches class and
// whole title exactly; OpenProcess opens only the processes listed in `openable` and records every
// request; the processes of the handles in `ended` have ended. The game's `threads` live in a time
// counted in listings: a thread runs from its firstListing to its lastListing, so that one can start or
// end between two listings; ThreadIds lists those running, whatever the process. Each suspension
// finds a thread at the next of its `stops`, the last one over and over. One call of one step of the
// hold can throw, as an allocation that fails there would.
class FakeGamePlatform : public GamePlatform {
 public:
  struct Window {
    std::string className;
    std::string title;
    std::uint32_t processId;  // 0: the owner cannot be looked up, the destination stays as preset
  };
  struct OpenRequest {
    std::uint32_t access;
    bool inheritHandle;
    std::uint32_t processId;
  };
  // Where a thread of the game stands when it is suspended while no thread is in the patch.
  static constexpr std::uint32_t Elsewhere = 0x401000;
  struct Thread {
    std::uint32_t id;
    std::vector<std::uint32_t> stops = {Elsewhere};
    bool openable = true;
    bool suspendable = true;
    bool readable = true;  // its instruction pointer can be read
    int firstListing = 0;  // the listings that show it, counted from 0
    int lastListing = INT_MAX;
    // What the editor did with it.
    int suspendCount = 0;  // now: suspensions not yet resumed
    int suspensions = 0;   // in all
    int openHandles = 0;
  };
  enum class Step { ThreadIds, OpenThread, SuspendThread, InstructionPointer, Count };
  struct Throw {
    Step step;
    int call;  // counted from 0
  };
  struct Flush {
    PlatformHandle process;
    std::uint32_t address;
    std::uint32_t size;
    bool gameStoodStill;
  };

  PlatformHandle FindWindowA(std::string_view className, std::string_view title) override {
    for (std::size_t i = 0; i < windows.size(); ++i)
      if (windows[i].className == className && windows[i].title == title) return FirstWindow + i;
    return 0;
  }
  void GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) override {
    const std::uint32_t owner = windows.at(window - FirstWindow).processId;
    if (owner != 0) processId = owner;
  }
  PlatformHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId) override {
    opened.push_back({access, inheritHandle, processId});
    for (std::uint32_t id : openable) {
      if (id != processId) continue;
      processes[nextHandle] = processId;
      return nextHandle++;
    }
    return 0;
  }
  void CloseHandle(PlatformHandle handle) override {
    if (Thread* thread = Of(handle))
      --thread->openHandles;
    else
      closed.push_back(handle);
  }
  bool ProcessEnded(PlatformHandle process) override { return ended.count(process) != 0; }

  std::uint32_t ProcessId(PlatformHandle process) override {
    const auto found = processes.find(process);
    return found == processes.end() ? 0 : found->second;
  }
  std::uint32_t CurrentProcessId() override { return editorProcessId; }
  std::optional<std::vector<std::uint32_t>> ThreadIds(PlatformHandle) override {
    MayThrow(Step::ThreadIds);
    const int listing = listings++;
    if (!threadsListable) return std::nullopt;
    std::vector<std::uint32_t> ids;
    for (const Thread& thread : threads)
      if (Runs(thread, listing)) ids.push_back(thread.id);
    return ids;
  }
  PlatformHandle OpenThread(std::uint32_t threadId) override {
    MayThrow(Step::OpenThread);
    for (std::size_t i = 0; i < threads.size(); ++i) {
      if (threads[i].id != threadId || !threads[i].openable) continue;
      ++threads[i].openHandles;
      return FirstThread + i;
    }
    return 0;
  }
  bool SuspendThread(PlatformHandle handle) override {
    MayThrow(Step::SuspendThread);
    Thread& thread = *Of(handle);
    if (!thread.suspendable) return false;
    ++thread.suspendCount;
    ++thread.suspensions;
    return true;
  }
  void ResumeThread(PlatformHandle handle) override { --Of(handle)->suspendCount; }
  std::optional<std::uint32_t> InstructionPointer(PlatformHandle handle) override {
    MayThrow(Step::InstructionPointer);
    const Thread& thread = *Of(handle);
    if (!thread.readable) return std::nullopt;
    const std::size_t stop = std::min<std::size_t>(thread.suspensions, thread.stops.size()) - 1;
    return thread.stops[stop];
  }
  void FlushInstructionCache(PlatformHandle process, std::uint32_t address, std::uint32_t size) override {
    flushes.push_back({process, address, size, GameStandsStill()});
  }
  void Pause() override { ++pauses; }

  // Whether every thread that runs by now, listed or not, is suspended.
  bool GameStandsStill() const {
    for (const Thread& thread : threads)
      if (Runs(thread, listings) && thread.suspendCount < 1) return false;
    return true;
  }

  std::vector<Window> windows;
  std::vector<std::uint32_t> openable;  // ids of the processes that may be opened
  PlatformHandle nextHandle = 0x104;    // the handle that the next successful open gives
  std::vector<OpenRequest> opened;
  std::vector<PlatformHandle> closed;  // process handles
  std::set<PlatformHandle> ended;
  std::map<PlatformHandle, std::uint32_t> processes;  // the process id of each handle opened
  std::uint32_t editorProcessId = 7;
  std::vector<Thread> threads = {{1}};  // a game has at least its main thread
  bool threadsListable = true;
  int listings = 0;
  std::vector<Flush> flushes;
  int pauses = 0;
  std::optional<Throw> throwAt;

 private:
  static constexpr PlatformHandle FirstWindow = 0x10010;
  static constexpr PlatformHandle FirstThread = 0x20010;
  int calls_[int(Step::Count)] = {};

  void MayThrow(Step step) {
    if (calls_[int(step)]++ == (throwAt && throwAt->step == step ? throwAt->call : -1))
      throw std::bad_alloc();
  }
  static bool Runs(const Thread& thread, int listing) {
    return listing >= thread.firstListing && listing <= thread.lastListing;
  }
  Thread* Of(PlatformHandle handle) {
    if (handle < FirstThread || handle >= FirstThread + threads.size()) return nullptr;
    return &threads[handle - FirstThread];
  }
};
