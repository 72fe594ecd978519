#pragma once

#include <windows.h>

#include "base/UniqueHandle.h"

// The kernel's handles that the Win32 shell closes by hand, each kind with its one owner.

struct FileHandleKind {
  using Handle = HANDLE;
  static Handle Empty() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
// What CreateFileW returns.
using UniqueFile = UniqueHandle<FileHandleKind>;

struct FindHandleKind {
  using Handle = HANDLE;
  static Handle Empty() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { FindClose(handle); }
};
// What FindFirstFileW returns.
using UniqueFind = UniqueHandle<FindHandleKind>;
