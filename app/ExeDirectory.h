#pragma once

#include <string>
#include <string_view>

// The folder of a program's full path, as the program's own path is known: without a closing backslash,
// except for a drive's root ("C:\").
std::string ExeDirectoryOf(std::string_view exePath);
