#pragma once

#include <string>
#include <string_view>

#include "templates/ProfileFunctions.h"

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

ClaimedCopy ClaimCopy(ProfileFunctions& files, std::string_view path);
