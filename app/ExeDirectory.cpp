/*
 * Cuts a path at its last slash of either kind.
 */
#include "app/ExeDirectory.h"

std::string ExeDirectoryOf(std::string_view exePath) {
  const std::size_t slash = exePath.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  std::string directory(exePath.substr(0, slash));
  // "C:\a.exe" is cut to "C:", which alone means the drive's current folder.
  const bool driveRoot = directory.size() == 2 && directory[1] == ':';
  if (driveRoot) directory += '\\';
  return directory;
}
