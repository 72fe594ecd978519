#pragma once

#include "templates/ProfileFunctions.h"

// The Windows profile-file functions and file operations. Texts go to the file in the ANSI code page;
// the wide functions stand in only for a path that the ANSI code page cannot hold, and they keep the
// file in that format.
class ProfileFiles : public ProfileFunctions {
 public:
  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultText,
                      std::string buffer, std::string_view path) override;
  bool WriteKey(std::string_view section, std::string_view key, std::string_view value,
                std::string_view path) override;
  std::vector<std::string> KeyNames(std::string_view section, std::string_view path) override;
  bool Unreadable(std::string_view path) override;
  bool Exists(std::string_view path) override;
  Creation CreateNew(std::string_view path) override;
  bool Copy(std::string_view from, std::string_view to) override;
  bool Flush(std::string_view path) override;
  bool MoveOver(std::string_view from, std::string_view to) override;
  void Remove(std::string_view path) override;

  // Replaces the file at `path` with `bytes` through a copy claimed beside it (templates/FileCopies.h),
  // flushed to the disk and moved over the file in one step; false, with the file as it was and the copy
  // gone, when any step fails.
  bool ReplaceWhole(std::string_view path, std::string_view bytes);
};
