/*
 * Counts a process's handles, GDI objects and USER objects through the system's own functions
 * where a probe on the current process shows that they work, and by walking system tables or
 * windows where they do not. CountsOf and CountSources run the same probes, so the description
 * names the route that the figures took. The fallbacks for handles and GDI objects return -1 when
 * they cannot count, which keeps a failure apart from a count of zero. CountsSeeNewObjects checks
 * whichever route is in use against objects that it makes itself.
 */
#include "bench/ProcessCounts.h"

#include <winternl.h>

#include <cstdint>
#include <vector>

namespace {

// NtQuerySystemInformation(SystemHandleInformation): every handle of the system with its process.
constexpr ULONG SystemHandleInformation = 16;
// The answer to a buffer that is too small; it drives the growing loop in HandlesInSystemList.
constexpr NTSTATUS InfoLengthMismatch = NTSTATUS(0xC0000004);
// The system fills these entries and the buffer is simply cast to them, so field order and widths
// must stay as they are. In a 32-bit build one entry takes 4 + 1 + 1 + 2 + 4 + 4 = 16 bytes.
struct SystemHandle {
  ULONG ownerProcessId;
  BYTE objectType;
  BYTE flags;
  USHORT value;
  PVOID object;
  ACCESS_MASK access;
};
// The array is declared with one element but runs on for `count` entries inside the larger buffer
// that holds the list.
struct SystemHandleList {
  ULONG count;
  SystemHandle handles[1];
};

// The GDI handle table whose address a 32-bit PEB holds at GdiSharedHandleTable: one entry per handle
// slot, the type 0 while the slot is free.
constexpr std::uintptr_t PebGdiTableOffset = 0x94;
constexpr std::size_t GdiTableEntries = 0x10000;
struct GdiEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
// The table is copied as one block of 65,536 * 24 = 1,572,864 bytes. With any other entry size
// every entry after the first would be read from the wrong place.
static_assert(sizeof(GdiEntry) == 24);

// Looks the function up at run time and gives null when ntdll does not export it; callers test for
// that before the first call.
template <typename Function>
Function NtFunction(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll"), name)));
}

long HandlesInSystemList(DWORD processId) {
  using Query = NTSTATUS(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
  static const Query query = NtFunction<Query>("NtQuerySystemInformation");
  if (!query) return -1;
  std::vector<std::uint8_t> buffer(1 << 16);
  ULONG needed = 0;
  NTSTATUS status;
  // The list covers the whole system and can grow between two calls, so the buffer doubles from 64
  // KiB until a call fits instead of relying on `needed`.
  while ((status = query(SystemHandleInformation, buffer.data(), ULONG(buffer.size()), &needed)) ==
         InfoLengthMismatch)
    buffer.resize(buffer.size() * 2);
  // Failing NTSTATUS values are negative, so this catches every error other than the length
  // mismatch handled above.
  if (status < 0) return -1;
  const auto& list = *reinterpret_cast<const SystemHandleList*>(buffer.data());
  long count = 0;
  for (ULONG i = 0; i < list.count; ++i) count += list.handles[i].ownerProcessId == processId;
  return count;
}

long ObjectsInGdiTable(HANDLE process) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  static const Query query = NtFunction<Query>("NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION basic{};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) < 0) return -1;
  // The PEB address is valid only in the other process: it is used for arithmetic here and read
  // through ReadProcessMemory. The byte pointer makes the offset count in bytes.
  const auto pebTable = reinterpret_cast<const std::uint8_t*>(basic.PebBaseAddress) + PebGdiTableOffset;
  // Four bytes wide because the pointer comes from a 32-bit PEB, whatever the width of this
  // program. A null table counts as a failure.
  std::uint32_t table = 0;
  if (!ReadProcessMemory(process, pebTable, &table, sizeof table, nullptr) || !table) return -1;
  std::vector<GdiEntry> entries(GdiTableEntries);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(std::uintptr_t{table}), entries.data(),
                         entries.size() * sizeof(GdiEntry), nullptr))
    return -1;
  long count = 0;
  for (const GdiEntry& entry : entries) count += entry.type != 0;
  return count;
}

struct WindowCount {
  DWORD processId;
  long count = 0;
};

// EnumChildWindows also visits the children of children, so one increment per call is enough and
// no recursion is needed.
BOOL CALLBACK CountChild(HWND, LPARAM context) {
  ++reinterpret_cast<WindowCount*>(context)->count;
  return TRUE;
}

// EnumWindows does not descend into child windows, so each matching top-level window has its
// descendants added separately. Windows of other processes also return TRUE, since FALSE would end
// the enumeration.
BOOL CALLBACK CountTopLevel(HWND window, LPARAM context) {
  auto& windows = *reinterpret_cast<WindowCount*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != windows.processId) return TRUE;
  ++windows.count;
  EnumChildWindows(window, CountChild, context);
  return TRUE;
}

long WindowsOf(DWORD processId) {
  WindowCount windows{processId};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  return windows.count;
}

// A result of 0 is legitimate for a process without USER objects, so only the error code shows
// that the function is missing. The error is cleared first, because a leftover one could be
// mistaken for it.
bool GuiResourcesCounted() {
  SetLastError(0);
  return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS) != 0 ||
         GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
}

// A running process holds at least some handles, so a successful call that reports 0 is treated as
// no count at all.
bool HandleCountCounted() {
  DWORD count = 0;
  return GetProcessHandleCount(GetCurrentProcess(), &count) && count != 0;
}

}  // namespace

ProcessCounts CountsOf(HANDLE process) {
  ProcessCounts counts;
  if (HandleCountCounted()) {
    DWORD handles = 0;
    GetProcessHandleCount(process, &handles);
    counts.handles = long(handles);
  } else {
    counts.handles = HandlesInSystemList(GetProcessId(process));
  }
  if (GuiResourcesCounted()) {
    counts.gdiObjects = long(GetGuiResources(process, GR_GDIOBJECTS));
    counts.userObjects = long(GetGuiResources(process, GR_USEROBJECTS));
  } else {
    counts.gdiObjects = ObjectsInGdiTable(process);
    counts.userObjects = WindowsOf(GetProcessId(process));
  }
  return counts;
}

std::string CountSources() {
  std::string sources =
      HandleCountCounted() ? "handles by GetProcessHandleCount" : "handles from the system handle list";
  sources += GuiResourcesCounted() ? ", GDI and USER objects by GetGuiResources"
                                   : ", GDI objects from the process's GDI handle table, USER objects as the "
                                     "windows the process owns (GetGuiResources is missing here)";
  return sources;
}

std::string Describe(const ProcessCounts& counts) {
  return std::to_string(counts.handles) + " handles, " + std::to_string(counts.gdiObjects) +
         " GDI objects, " + std::to_string(counts.userObjects) + " USER objects";
}

// Makes three objects of each kind between two counts. Handles and GDI objects must rise by
// exactly 3; USER objects by at least 3, since windows can bring others along. A fallback that
// fails gives -1 both times, a difference of 0, and so the answer is false.
bool CountsSeeNewObjects() {
  constexpr int Made = 3;
  // The first window of a thread can bring helper windows of the system with it; that one is not counted.
  HWND first = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  const ProcessCounts before = CountsOf(GetCurrentProcess());
  HANDLE events[Made];
  HBRUSH brushes[Made];
  HWND windows[Made];
  for (int i = 0; i < Made; ++i) {
    events[i] = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    brushes[i] = CreateSolidBrush(RGB(i, i, i));
    windows[i] = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  }
  const ProcessCounts during = CountsOf(GetCurrentProcess());
  for (int i = 0; i < Made; ++i) {
    CloseHandle(events[i]);
    DeleteObject(brushes[i]);
    DestroyWindow(windows[i]);
  }
  DestroyWindow(first);
  return during.handles - before.handles == Made && during.gdiObjects - before.gdiObjects == Made &&
         during.userObjects - before.userObjects >= Made;
}
