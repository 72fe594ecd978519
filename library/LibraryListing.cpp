#include "library/LibraryListing.h"

#include <algorithm>

#include "library/ItemNames.h"

LibraryListing ListLibrary(LibraryPlatform& platform) {
  // Names the collation calls equal keep one order from run to run.
  auto before = [&](const std::string& a, const std::string& b) {
    return platform.NameBefore(a, b) || (!platform.NameBefore(b, a) && a < b);
  };
  LibraryListing listing;
  for (const LibraryEntry& entry : platform.List()) {
    const auto name = ItemNameOf(entry.fileName);
    if (!name) continue;
    ItemFileRead read = ReadItemFile(platform, entry);
    if (auto* item = std::get_if<StoredItem>(&read)) {
      listing.items.push_back({*name, std::move(*item)});
    } else if (listing.unreadable++ == 0 || before(entry.fileName, listing.firstUnreadable)) {
      listing.firstUnreadable = entry.fileName;
    }
  }
  std::sort(listing.items.begin(), listing.items.end(),
            [&](const LibraryItem& a, const LibraryItem& b) { return before(a.name, b.name); });
  return listing;
}
