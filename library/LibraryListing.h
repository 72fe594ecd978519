#pragma once

#include <string>
#include <vector>

#include "library/ItemFile.h"
#include "library/LibraryPlatform.h"
#include "library/LibraryWindow.h"

struct LibraryItem {
  std::string name;
  StoredItem stored;
  std::string nameKey;  // the platform's sort key of the name
};

// What the library's folder holds: its items in the order of their names as a Chinese user sorts them,
// and the files that are no item it can use, counted, the first of them in that order named.
struct LibraryListing {
  std::vector<LibraryItem> items;
  int unreadable = 0;
  std::string firstUnreadable;  // its file name
};

LibraryListing ListLibrary(LibraryPlatform& platform);

struct LibraryOrder {
  LibraryColumn column = LibraryColumn::Name;
  bool descending = false;
  bool operator==(const LibraryOrder&) const = default;
};

// Puts the items in that order: by name as a Chinese user sorts names, by kind or colour as the game
// numbers them, or by the time stored; the names decide between equals. Descending turns it all round.
void SortItems(std::vector<LibraryItem>& items, LibraryOrder order);
