#include "app/form/PrepareProcess.h"

#include <cstdint>

namespace {

using SetDefaultDllDirectoriesFunction = int(VEXMORA_SYSTEM_CALL*)(std::uint32_t directoryFlags);
using SetDllDirectoryFunction = int(VEXMORA_SYSTEM_CALL*)(const wchar_t* path);
using SetProcessDPIAwareFunction = int(VEXMORA_SYSTEM_CALL*)();

constexpr std::uint32_t LoadLibrarySearchSystem32 = 0x800;

template <typename Function>
Function Find(ProcedureLookup lookup, const wchar_t* module, const char* name) {
  return reinterpret_cast<Function>(lookup(module, name));
}

}  // namespace

void PrepareProcess(ProcedureLookup lookup) {
  // Since Windows 8, and Windows 7 with its update. Without it an empty directory at least takes the
  // current directory out of the search; the program's own folder is still searched there.
  const auto restrict =
      Find<SetDefaultDllDirectoriesFunction>(lookup, L"kernel32.dll", "SetDefaultDllDirectories");
  if (!restrict || !restrict(LoadLibrarySearchSystem32)) {
    if (const auto setDirectory = Find<SetDllDirectoryFunction>(lookup, L"kernel32.dll", "SetDllDirectoryW"))
      setDirectory(L"");
  }
  // Since Windows Vista; the layout follows the system's DPI.
  if (const auto dpiAware = Find<SetProcessDPIAwareFunction>(lookup, L"user32.dll", "SetProcessDPIAware"))
    dpiAware();
}
