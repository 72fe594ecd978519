#pragma once

#include <string>

// The folder of Vexmora.exe, where its template file and its library live (UTF-8): without a closing
// backslash, except for a drive's root ("C:\").
std::string ExeDirectory();
