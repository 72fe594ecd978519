#pragma once

#include <string_view>

#include "app/form/Settings.h"
#include "app/win32/Win32Files.h"

// The settings file on Windows. It is read whole, and written whole through a copy moved over it, so
// that it holds either the old settings or the new ones.

// The settings of the file at `path`; the defaults when it is missing, cannot be read or is larger than
// any the program writes.
Settings LoadSettings(Win32Files& files, std::string_view path);
// Replaces the file at `path` with `settings`; false, with the file as it was, when it cannot.
bool StoreSettings(Win32Files& files, std::string_view path, const Settings& settings);
