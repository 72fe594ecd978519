#pragma once

#include <string>
#include <vector>

#include "library/ItemFile.h"
#include "library/LibraryPlatform.h"

struct LibraryItem {
  std::string name;
  StoredItem stored;
};

// What the library's folder holds: its items in the order of their names as a Chinese user sorts them,
// and the files that are no item it can use, counted, the first of them in that order named.
struct LibraryListing {
  std::vector<LibraryItem> items;
  int unreadable = 0;
  std::string firstUnreadable;  // its file name
};

LibraryListing ListLibrary(LibraryPlatform& platform);
