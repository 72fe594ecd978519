#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/FileOperations.h"

// A file is replaced whole through a copy beside it, moved over it in one step once written and flushed.
// The copy's name is claimed by creating it where nothing is: a name that something holds is passed by
// and what holds it left alone (another editor's copy, a file or folder of the player's, a copy left by
// a write that was cut off, which nothing tells apart from one another editor is writing). The names are
// the file's own with "~00" to "~99" in place of its extension: no longer than the file's name, so a
// copy's path fits wherever the file's path does.
struct ClaimedCopy {
  // Created: `path` names the new, empty copy, which the caller removes if the replacing fails. Taken: all
  // the names are held. PathTooLong and Failed: nothing could be created there.
  Creation outcome;
  std::string path;
};

ClaimedCopy ClaimCopy(FileOperations& files, std::string_view path);

// What came of replacing a file whole; the file is untouched unless it was replaced.
enum class Replacement {
  Replaced,
  NotWritten,   // the file or its folder could not be written
  PathTooLong,  // the file's path passes the system's limit
  NoCopyName,   // every name of the copy is taken
  NameTaken,    // a new file only: something has come to the path, and it is left as it is
};

// Replaces the file at `path`: claims a copy beside it, has `fill` write the new contents into the copy
// (false when it could not), flushes the copy to the disk and moves it over the file. Until the move the
// file is not touched at all, and the move either puts the whole new file, already on the disk, in its
// place or fails and leaves it as it was. The copy is this replacement's own, so it goes when it fails.
Replacement ReplaceWhole(FileOperations& files, std::string_view path,
                         const std::function<bool(const std::string& copy)>& fill);
// As ReplaceWhole, for a file that is not there yet: the copy moves only to a path that nothing holds.
// Whatever another program has put there meanwhile stays, and NameTaken comes back.
Replacement CreateWhole(FileOperations& files, std::string_view path,
                        const std::function<bool(const std::string& copy)>& fill);
