#include "game/Win32GamePlatform.h"

#include <windows.h>
// after windows.h, which it needs
#include <tlhelp32.h>

#include <string>

#include "base/UniqueHandle.h"

namespace {

HANDLE AsHandle(PlatformHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// A snapshot of the system's threads.
struct SnapshotKind {
  using Handle = HANDLE;
  static Handle Empty() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { ::CloseHandle(handle); }
};

// How long the game's threads run on between two attempts to find none of them in the patch.
constexpr DWORD PauseMilliseconds = 5;

}  // namespace

PlatformHandle Win32GamePlatform::FindWindowA(std::string_view className, std::string_view title) {
  const std::string classText(className);
  const std::string titleText(title);
  return reinterpret_cast<PlatformHandle>(::FindWindowA(classText.c_str(), titleText.c_str()));
}

void Win32GamePlatform::GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) {
  DWORD id = processId;
  ::GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &id);
  processId = id;
}

PlatformHandle Win32GamePlatform::OpenProcess(std::uint32_t access, bool inheritHandle,
                                              std::uint32_t processId) {
  return reinterpret_cast<PlatformHandle>(::OpenProcess(access, inheritHandle ? TRUE : FALSE, processId));
}

void Win32GamePlatform::CloseHandle(PlatformHandle handle) { ::CloseHandle(AsHandle(handle)); }

// The handle carries SYNCHRONIZE, so it can be waited on: signalled once the process has ended.
bool Win32GamePlatform::ProcessEnded(PlatformHandle process) {
  return WaitForSingleObject(AsHandle(process), 0) == WAIT_OBJECT_0;
}

std::uint32_t Win32GamePlatform::ProcessId(PlatformHandle process) { return GetProcessId(AsHandle(process)); }

std::uint32_t Win32GamePlatform::CurrentProcessId() { return GetCurrentProcessId(); }

// The snapshot holds the threads of every process; those of the game are picked by its id.
std::optional<std::vector<std::uint32_t>> Win32GamePlatform::ThreadIds(PlatformHandle process) {
  const std::uint32_t processId = ProcessId(process);
  if (processId == 0) return std::nullopt;
  const UniqueHandle<SnapshotKind> snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot.Valid()) return std::nullopt;
  std::vector<std::uint32_t> ids;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL found = Thread32First(snapshot, &entry); found; found = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == processId) ids.push_back(entry.th32ThreadID);
  }
  // The list ends with ERROR_NO_MORE_FILES; any other error leaves it incomplete.
  if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
  return ids;
}

PlatformHandle Win32GamePlatform::OpenThread(std::uint32_t threadId) {
  return reinterpret_cast<PlatformHandle>(
      ::OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, threadId));
}

bool Win32GamePlatform::SuspendThread(PlatformHandle thread) {
  return ::SuspendThread(AsHandle(thread)) != DWORD(-1);
}

void Win32GamePlatform::ResumeThread(PlatformHandle thread) { ::ResumeThread(AsHandle(thread)); }

std::optional<std::uint32_t> Win32GamePlatform::InstructionPointer(PlatformHandle thread) {
  CONTEXT context{};
  context.ContextFlags = CONTEXT_CONTROL;
  if (!GetThreadContext(AsHandle(thread), &context)) return std::nullopt;
  return context.Eip;
}

void Win32GamePlatform::FlushInstructionCache(PlatformHandle process, std::uint32_t address,
                                              std::uint32_t size) {
  ::FlushInstructionCache(AsHandle(process), reinterpret_cast<void*>(std::uintptr_t{address}), size);
}

void Win32GamePlatform::Pause() { Sleep(PauseMilliseconds); }
