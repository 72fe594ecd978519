#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileCopies.h"

// One entry of the library's folder, by its file name (with its extension), as the folder's listing
// gives it.
struct LibraryEntry {
  std::string fileName;
  std::uint64_t size = 0;
  bool folder = false;
};

enum class Recycling {
  Recycled,      // the file is in the Recycle Bin
  NoRecycleBin,  // the bin would not take it, so that the system would delete it for good; it stays
  Failed,        // it could not be sent there (held by another program, gone); it stays
};

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The library's folder and the few system services the library needs: its files, the clock that stamps
// a stored item, the order of names as a Chinese user sorts them and Explorer. Names are file names
// inside the folder; texts are UTF-8.
class LibraryPlatform {
 public:
  virtual ~LibraryPlatform() = default;

  // The entries whose names end in ".ini", folders among them, in no particular order; none when the
  // folder does not exist.
  virtual std::vector<LibraryEntry> List() = 0;
  // The entry of that name (compared as the file system compares names), nothing when there is none.
  virtual std::optional<LibraryEntry> Find(std::string_view fileName) = 0;
  // The lines of the file's section as the profile functions give them, none when the file has no such
  // section; nothing when the file cannot be opened for reading (held by another program).
  virtual std::optional<std::vector<std::string>> ReadSection(std::string_view fileName,
                                                              std::string_view section) = 0;

  // Whether the path of that file in the folder, or of the folder itself for an empty name, passes
  // what the system's file functions take.
  virtual bool PathTooLong(std::string_view fileName) = 0;
  // Makes the folder when it is missing; false when it cannot be made or a file has its name.
  virtual bool MakeFolder() = 0;
  // Writes `text` as the file's whole contents, whole or not at all: anything but Replaced leaves the
  // folder as it was. `replace` lets it take the place of a file of that name; without it a file that
  // another program has made there meanwhile stays, and NameTaken comes back.
  virtual Replacement WriteWhole(std::string_view fileName, std::string_view text, bool replace) = 0;
  // Renames a file; `replace` lets it take the place of a file of the new name, and a new spelling of the
  // same name renames it too. False leaves both.
  virtual bool Rename(std::string_view from, std::string_view to, bool replace) = 0;
  // Sends the file to the Recycle Bin, never deleting it for good.
  virtual Recycling Recycle(std::string_view fileName) = 0;
  // Deletes the file for good; true once it has left the folder.
  virtual bool DeleteForGood(std::string_view fileName) = 0;
  // Opens the folder in Explorer.
  virtual void OpenFolder() = 0;

  virtual LocalTime Now() = 0;
  // The name's key for sorting: keys in byte order put names in the order a Simplified Chinese user
  // sorts them. One key per name, so that a sort compares bytes rather than asking the system each time.
  virtual std::string SortKey(std::string_view name) = 0;
};
