#include "library/LibraryListing.h"

#include <algorithm>
#include <utility>

#include "library/ItemNames.h"

LibraryListing ListLibrary(LibraryPlatform& platform) {
  LibraryListing listing;
  std::vector<std::string> keys;
  std::string firstKey;
  for (const LibraryEntry& entry : platform.List()) {
    const auto name = ItemNameOf(entry.fileName);
    if (!name) continue;
    ItemFileRead read = ReadItemFile(platform, entry);
    if (auto* item = std::get_if<StoredItem>(&read)) {
      keys.push_back(platform.SortKey(*name));
      listing.items.push_back({*name, std::move(*item)});
      continue;
    }
    // Names the collation calls equal keep one order from run to run, by their bytes.
    std::string key = platform.SortKey(entry.fileName);
    if (listing.unreadable++ == 0 || key < firstKey ||
        (key == firstKey && entry.fileName < listing.firstUnreadable)) {
      firstKey = std::move(key);
      listing.firstUnreadable = entry.fileName;
    }
  }
  // The items move once, in the order of their indexes sorted by key.
  std::vector<std::size_t> order(listing.items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : listing.items[a].name < listing.items[b].name;
  });
  std::vector<LibraryItem> sorted;
  sorted.reserve(order.size());
  for (std::size_t i : order) sorted.push_back(std::move(listing.items[i]));
  listing.items = std::move(sorted);
  return listing;
}
