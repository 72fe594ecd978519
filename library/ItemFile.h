#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "item/Item.h"
#include "item/ItemFields.h"
#include "item/ItemRecord.h"
#include "library/LibraryPlatform.h"

// One item of the library as its file holds it. The file is a profile file of one section; each field
// has the key FieldKey names, beside the keys below. A field the file lacks has no value.
inline constexpr std::string_view ItemSection = "Item";
inline constexpr std::string_view VersionKey = "Version";
inline constexpr std::string_view KindKey = "Kind";
inline constexpr std::string_view WeaponClassKey = "WeaponClass";
inline constexpr std::string_view StoredAtKey = "StoredAt";
inline constexpr int ItemFileVersion = 1;
inline constexpr std::string_view ItemFileExtension = ".ini";
// Larger files are no item of the library and are not read at all.
inline constexpr std::uint64_t ItemFileSizeLimit = 64 * 1024;

struct StoredItem {
  Item item;
  std::string storedAt;  // "2026-12-25 10:30:05" as the program writes it; kept as the file has it
};

// year-month-day hour, minute and second between `timeSeparator`s, each part zero-padded.
std::string TimeText(const LocalTime& time, char timeSeparator);
// The stamp of StoredAtKey: year-month-day hour:minute:second.
std::string StoredAtText(const LocalTime& time);

// A colour as the list names it: its catalogue entry, or its number when the catalogue has none.
std::string ColourText(std::int32_t colour);

// The whole file for an item: a comment line that names it in Chinese for a reader in Notepad, the
// section, the version, the kind, the weapon class, the fields the item has, the time. Lines end in CRLF.
std::string ItemFileText(const StoredItem& item);

// Why a file is no item the library can use. The key and the conversion's problem go with a bad value,
// the version with a newer one.
struct ItemFileFault {
  enum Kind { Missing, Unopenable, TooLarge, NotAnItem, BadValue, NewerVersion } kind;
  std::string key;
  std::string problem;
};

using ItemFileRead = std::variant<StoredItem, ItemFileFault>;

// The item of the lines of ItemSection. Keys compare without regard to case, the first of a key counts,
// blanks around keys and values are dropped, other keys and lines are ignored; values convert as a save
// converts them, and a list value must lie within what its list or check box holds (BoundsOf). A file
// without KindKey is no item.
ItemFileRead ParseItemFile(const std::vector<std::string>& lines);

// Reads the file of `entry` through the platform: a folder or a file past the size limit is not read.
ItemFileRead ReadItemFile(LibraryPlatform& platform, const LibraryEntry& entry);
