/*
 * Reads the library's folder into a list of items and sorts such lists by a column. Each entry
 * with an item's file name becomes either an item with its sort key or one more unreadable file.
 * Both the first listing and later sorts go through Before, which falls back on the names when the
 * column ties.
 */
#include "library/LibraryListing.h"

#include <algorithm>
#include <utility>

#include "library/ItemNames.h"

namespace {

// -1, 0 or 1 as `a` comes before, with or after `b` in the column, ascending.
int CompareIn(LibraryColumn column, const LibraryItem& a, const LibraryItem& b) {
  const auto compare = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
  switch (column) {
    case LibraryColumn::Name:
      // A tie, so that Before goes on to the names.
      return 0;
    case LibraryColumn::Kind:
      return compare(a.stored.item.kind, b.stored.item.kind);
    case LibraryColumn::Colour:
      return compare(a.stored.item[ColourField()], b.stored.item[ColourField()]);
    case LibraryColumn::StoredAt:
      return compare(a.stored.storedAt, b.stored.storedAt);
  }
  return 0;
}

// Names the collation calls equal keep one order from run to run, by their bytes.
bool Before(LibraryColumn column, const LibraryItem& a, const LibraryItem& b) {
  // No item comes before itself, the strict order that std::sort requires.
  if (const int order = CompareIn(column, a, b)) return order < 0;
  return a.nameKey != b.nameKey ? a.nameKey < b.nameKey : a.name < b.name;
}

}  // namespace

LibraryListing ListLibrary(LibraryPlatform& platform) {
  LibraryListing listing;
  std::string firstKey;
  for (const LibraryEntry& entry : platform.List()) {
    const auto name = ItemNameOf(entry.fileName);
    if (!name) continue;
    ItemFileRead read = ReadItemFile(platform, entry);
    if (auto* item = std::get_if<StoredItem>(&read)) {
      listing.items.push_back({*name, std::move(*item), platform.SortKey(*name)});
      continue;
    }
    std::string key = platform.SortKey(entry.fileName);
    // List gives no order, so the smallest key so far is kept. The first unreadable file is taken
    // without comparing, as firstKey is still empty then.
    if (listing.unreadable++ == 0 || key < firstKey ||
        (key == firstKey && entry.fileName < listing.firstUnreadable)) {
      firstKey = std::move(key);
      listing.firstUnreadable = entry.fileName;
    }
  }
  // The default order: by name, ascending.
  SortItems(listing.items, {});
  return listing;
}

// The items move once, in the order of their indexes sorted.
void SortItems(std::vector<LibraryItem>& items, LibraryOrder order) {
  std::vector<std::size_t> indexes(items.size());
  for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = i;
  std::sort(indexes.begin(), indexes.end(), [&](std::size_t a, std::size_t b) {
    // Descending swaps the two items instead of negating the result, which would put equal items
    // before each other and break std::sort's rule. Ties turn round as well: A and B of one kind
    // come out as B, A.
    return order.descending ? Before(order.column, items[b], items[a])
                            : Before(order.column, items[a], items[b]);
  });
  std::vector<LibraryItem> sorted;
  sorted.reserve(items.size());
  // Moving waits until the sort is over, because the comparisons read the items in place.
  for (std::size_t i : indexes) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}
