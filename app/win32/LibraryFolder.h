#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/Win32Files.h"
#include "library/LibraryPlatform.h"

// The library's folder on Windows. Item files are UTF-16LE with a byte-order mark, which the profile
// functions read as Unicode whatever the system's code page, so that Chinese names and texts survive
// on any system; each is read with one GetPrivateProfileSectionW, and written whole through `files`.
class LibraryFolder : public LibraryPlatform {
 public:
  // `folder`: the full path of the library's folder. The shell's windows belong to the owner once given.
  LibraryFolder(std::wstring folder, Win32Files& files) : folder_(std::move(folder)), files_(files) {}
  void SetOwner(HWND owner) { owner_ = owner; }

  std::vector<LibraryEntry> List() override;
  std::optional<LibraryEntry> Find(std::string_view fileName) override;
  std::optional<std::vector<std::string>> ReadSection(std::string_view fileName,
                                                      std::string_view section) override;
  bool PathTooLong(std::string_view fileName) override;
  bool MakeFolder() override;
  Replacement WriteWhole(std::string_view fileName, std::string_view text, bool replace) override;
  bool Rename(std::string_view from, std::string_view to, bool replace) override;
  Recycling Recycle(std::string_view fileName) override;
  bool DeleteForGood(std::string_view fileName) override;
  void OpenFolder() override;
  LocalTime Now() override;
  std::string SortKey(std::string_view name) override;

 private:
  std::wstring PathOf(std::string_view fileName) const;

  std::wstring folder_;
  Win32Files& files_;
  HWND owner_ = nullptr;
  std::vector<wchar_t> section_;  // the buffer of ReadSection, kept from file to file
};
