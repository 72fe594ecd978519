#pragma once

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <optional>
#include <string>

// The shell's functions that the program calls. The shell comes with many libraries of its own and most
// runs need none of it, so shell32 is loaded at the first call rather than with the program; it stays
// loaded then, as the shell expects. Each does nothing, or says it failed, where shell32 lacks it.

// Opens the file, folder or address as Explorer does.
void ShellOpen(HWND owner, const std::wstring& target, int show);
// SHFileOperationW; the shell's error code, or ERROR_PROC_NOT_FOUND.
int ShellFileOperation(SHFILEOPSTRUCTW& operation);
// How many items the Recycle Bin of the path's drive holds; nothing where the drive has no bin the shell
// can reach.
std::optional<std::int64_t> RecycleBinItems(const std::wstring& path);
