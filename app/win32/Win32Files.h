#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/FileOperations.h"

// The file operations of Windows. Paths are UTF-8 and go to the wide functions.
class Win32Files : public FileOperations {
 public:
  bool Exists(std::string_view path) override;
  bool Unreadable(std::string_view path) override;
  Creation CreateNew(std::string_view path) override;
  bool Copy(std::string_view from, std::string_view to) override;
  bool Flush(std::string_view path) override;
  bool MoveOver(std::string_view from, std::string_view to) override;
  Creation MoveToNew(std::string_view from, std::string_view to) override;
  void Remove(std::string_view path) override;

  // Writes `bytes` as the whole contents of the file that is at the path, empty as CreateNew made it.
  bool Write(std::string_view path, std::string_view bytes);
  // The whole contents of the file at the path; nothing when it cannot be read or is larger than `limit`.
  std::optional<std::string> Read(std::string_view path, std::size_t limit);
};
