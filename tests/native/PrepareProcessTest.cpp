#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/form/PrepareProcess.h"

namespace {

// What the stand-in system was asked, in order: each lookup and each call.
std::vector<std::string> asked;
// Entries have the form "kernel32.dll SetDllDirectoryW", so a function sought in the wrong library
// counts as missing.
std::set<std::string> exported;
// What the fake SetDefaultDllDirectories reports; a false value must send PrepareProcess on to
// SetDllDirectoryW.
bool restrictSucceeds = true;

int VEXMORA_SYSTEM_CALL SetDefaultDllDirectories(std::uint32_t flags) {
  asked.push_back("call SetDefaultDllDirectories " + std::to_string(flags));
  return restrictSucceeds;
}
int VEXMORA_SYSTEM_CALL SetDllDirectoryW(const wchar_t* path) {
  // Narrows character by character, which is enough for the empty path expected here. The path
  // must not be null, since its length is taken.
  asked.push_back("call SetDllDirectoryW \"" +
                  std::string(path, path + std::char_traits<wchar_t>::length(path)) + "\"");
  return 1;
}
int VEXMORA_SYSTEM_CALL SetProcessDPIAware() {
  asked.push_back("call SetProcessDPIAware");
  return 1;
}

// Finds a function only in the library that exports it on Windows.
void* Lookup(const wchar_t* module, const char* name) {
  const std::string query =
      std::string(module, module + std::char_traits<wchar_t>::length(module)) + " " + name;
  // Logged before the export check, so that lookups which find nothing appear in the sequence too.
  asked.push_back("find " + query);
  if (!exported.count(query)) return nullptr;
  const std::string function = name;
  if (function == "SetDefaultDllDirectories") return reinterpret_cast<void*>(&SetDefaultDllDirectories);
  if (function == "SetDllDirectoryW") return reinterpret_cast<void*>(&SetDllDirectoryW);
  // The remaining name is taken to be SetProcessDPIAware; a further function needs its own line
  // above, or it would be called through the wrong type.
  return reinterpret_cast<void*>(&SetProcessDPIAware);
}

TEST(PrepareProcess, RestrictsTheLibrarySearchFirstThenAsksForDpiAwarenessSkippingWhatIsMissing) {
  struct Case {
    const char* system;
    std::set<std::string> exported;
    bool restrictSucceeds;
    std::vector<std::string> asked;
  };
  const std::string restrictIn = "kernel32.dll SetDefaultDllDirectories";
  const std::string directoryIn = "kernel32.dll SetDllDirectoryW";
  const std::string dpiIn = "user32.dll SetProcessDPIAware";
  const std::string findRestrict = "find " + restrictIn;
  const std::string restrict = "call SetDefaultDllDirectories 2048";  // LOAD_LIBRARY_SEARCH_SYSTEM32
  const std::string findDirectory = "find " + directoryIn;
  // On Windows an empty string takes the current directory out of the library search, whereas null
  // would restore the default order.
  const std::string emptyDirectory = "call SetDllDirectoryW \"\"";
  const std::string findDpi = "find " + dpiIn;
  const std::string dpi = "call SetProcessDPIAware";
  const Case cases[] = {
      {"Windows 8 and later", {restrictIn, directoryIn, dpiIn}, true, {findRestrict, restrict, findDpi, dpi}},
      {"Vista and 7 without the update",
       {directoryIn, dpiIn},
       true,
       {findRestrict, findDirectory, emptyDirectory, findDpi, dpi}},
      {"XP SP3", {directoryIn}, true, {findRestrict, findDirectory, emptyDirectory, findDpi}},
      {"restriction refused",
       {restrictIn, directoryIn, dpiIn},
       false,
       {findRestrict, restrict, findDirectory, emptyDirectory, findDpi, dpi}},
      {"none of them", {}, true, {findRestrict, findDirectory, findDpi}},
  };
  for (const Case& c : cases) {
    asked.clear();
    exported = c.exported;
    restrictSucceeds = c.restrictSucceeds;
    PrepareProcess(Lookup);
    EXPECT_EQ(asked, c.asked) << c.system;
  }
}

}  // namespace
