#include "app/win32/ExeDirectory.h"

#include <windows.h>

#include "app/form/FormEvents.h"
#include "app/win32/WideText.h"

std::string ExeDirectory() {
  // The longest path the system has, so that no folder is cut short.
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
  return ExeDirectoryOf(Utf8(path));
}
