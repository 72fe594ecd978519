#include "library/LibraryListing.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "library/ItemNames.h"

LibraryListing ListLibrary(LibraryPlatform& platform) {
  // Names the collation calls equal keep one order from run to run.
  struct Sorted {
    std::string key;
    std::string name;
    bool operator<(const Sorted& other) const {
      return std::tie(key, name) < std::tie(other.key, other.name);
    }
  };
  LibraryListing listing;
  std::vector<std::pair<Sorted, LibraryItem>> items;
  std::optional<Sorted> firstUnreadable;
  for (const LibraryEntry& entry : platform.List()) {
    const auto name = ItemNameOf(entry.fileName);
    if (!name) continue;
    ItemFileRead read = ReadItemFile(platform, entry);
    if (auto* item = std::get_if<StoredItem>(&read)) {
      items.push_back({{platform.SortKey(*name), *name}, {*name, std::move(*item)}});
      continue;
    }
    ++listing.unreadable;
    Sorted file{platform.SortKey(entry.fileName), entry.fileName};
    if (!firstUnreadable || file < *firstUnreadable) firstUnreadable = std::move(file);
  }
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  listing.items.reserve(items.size());
  for (auto& [key, item] : items) listing.items.push_back(std::move(item));
  if (firstUnreadable) listing.firstUnreadable = firstUnreadable->name;
  return listing;
}
