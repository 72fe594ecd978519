/*
 * Turns an item into the text of its library file, and the lines of such a file back into an item.
 * Writing appends one key=value line after another. Reading goes from lines to key and value
 * pairs, from these to an array with a slot for each known key, and from the slots to converted
 * numbers. The pairs are views into the caller's lines and the slots point into the pairs, so both
 * must stay alive and unchanged during a parse.
 */
#include "library/ItemFile.h"

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#include "base/CaseFolding.h"
#include "base/RunTimeError.h"
#include "base/TextToLong.h"
#include "item/ItemMessages.h"

namespace {

constexpr std::string_view Blanks = " \t";

// The result is a view into `text`. For " \tKind " the first kept position is 2 and the last 5, so
// 5 - 2 + 1 = 4 characters remain. Text of blanks alone leaves early, as there is no first
// position to count from.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Where ParseItemFile keeps the value of each key a file may hold: each field's, then the file's own.
enum FileSlot { VersionSlot = FieldCount, KindSlot, WeaponClassSlot, StoredAtSlot, SlotCount };

// Built at the first call and kept. The keys are stored folded, so a lookup must fold its key too.
// A field's id is its slot and must stay below FieldCount, where the file's own slots begin.
const std::map<std::string, int, std::less<>>& Slots() {
  static const auto slots = [] {
    std::map<std::string, int, std::less<>> slots;
    for (const ItemField& field : ItemFields()) slots.emplace(Folded(FieldKey(field)), field.id);
    slots.emplace(Folded(VersionKey), VersionSlot);
    slots.emplace(Folded(KindKey), KindSlot);
    slots.emplace(Folded(WeaponClassKey), WeaponClassSlot);
    slots.emplace(Folded(StoredAtKey), StoredAtSlot);
    return slots;
  }();
  return slots;
}

// The section's keys and values in the file's order.
struct KeyValue {
  std::string_view key, value;
};

// Splits at the first "=" only, so "a = b=c" gives the key "a" and the value "b=c". The views
// point into `lines`, which must outlive the result.
std::vector<KeyValue> KeyValues(const std::vector<std::string>& lines) {
  std::vector<KeyValue> pairs;
  for (const std::string& line : lines) {
    const std::string_view text = Trimmed(line);
    const std::size_t equals = text.find('=');
    if (text.empty() || text.front() == ';' || equals == std::string_view::npos) continue;
    pairs.push_back({Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1))});
  }
  return pairs;
}

// The first pair of each key the file may hold, by its slot.
std::array<const KeyValue*, SlotCount> BySlot(const std::vector<KeyValue>& pairs) {
  // The braces set the pointers to null, which stands for a key the file lacks.
  std::array<const KeyValue*, SlotCount> slots{};
  for (const KeyValue& pair : pairs) {
    const auto slot = Slots().find(Folded(pair.key));
    if (slot != Slots().end() && !slots[slot->second]) slots[slot->second] = &pair;
  }
  return slots;
}

// `width` is a minimum: 7 at width 2 gives "07", while 123 stays "123".
std::string Padded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

void AddLine(std::string& text, std::string_view key, std::string_view value) {
  text.append(key).append("=").append(value).append("\r\n");
}

}  // namespace

std::string TimeText(const LocalTime& time, char timeSeparator) {
  return Padded(time.year, 4) + "-" + Padded(time.month, 2) + "-" + Padded(time.day, 2) + " " +
         Padded(time.hour, 2) + timeSeparator + Padded(time.minute, 2) + timeSeparator +
         Padded(time.second, 2);
}

std::string StoredAtText(const LocalTime& time) { return TimeText(time, ':'); }

std::string ColourText(std::int32_t colour) {
  // The test for a negative number comes first, so that neither end of the list can be overrun;
  // such a colour is written as its digits.
  if (colour >= 0 && colour < std::int32_t(ColourList.size())) return std::string(ColourList[colour]);
  return std::to_string(colour);
}

std::string ItemFileText(const StoredItem& stored) {
  const Item& item = stored.item;
  std::string text = "; Vexmora 物品库: ";
  text.append(KindName(item.kind));
  if (const auto colour = item[ColourField()]) text.append(" ").append(ColourText(*colour));
  text.append("\r\n[").append(ItemSection).append("]\r\n");
  AddLine(text, VersionKey, std::to_string(ItemFileVersion));
  AddLine(text, KindKey, std::to_string(item.kind));
  AddLine(text, WeaponClassKey, std::to_string(item.weaponClass));
  // A field without a value gets no line, rather than a zero, so that reading the text back leaves
  // it without one.
  for (const ItemField& field : ItemFields())
    if (FieldOffset(field, item.Shape()) && item[field])
      AddLine(text, FieldKey(field), std::to_string(*item[field]));
  AddLine(text, StoredAtKey, stored.storedAt);
  return text;
}

ItemFileRead ParseItemFile(const std::vector<std::string>& lines) {
  const std::vector<KeyValue> pairs = KeyValues(lines);
  const std::array<const KeyValue*, SlotCount> slots = BySlot(pairs);
  // Every number is converted before anything is taken, so that a bad value anywhere refuses the file.
  auto number = [&](int slot) -> std::optional<std::int32_t> {
    const KeyValue* pair = slots[slot];
    if (!pair) return std::nullopt;
    try {
      return TextToLong(pair->value);
    } catch (const RunTimeError& error) {
      throw ItemFileFault{ItemFileFault::BadValue, std::string(pair->key), error.what()};
    }
  };
  try {
    const auto version = number(VersionSlot);
    // Tested before the other numbers are converted, so a newer file is reported as newer even if
    // its values would not convert here. A file without a version passes.
    if (version && *version > ItemFileVersion)
      return ItemFileFault{ItemFileFault::NewerVersion, std::string(VersionKey), std::to_string(*version)};
    const auto kind = number(KindSlot);
    if (!kind) return ItemFileFault{ItemFileFault::NotAnItem, {}, {}};
    StoredItem stored;
    stored.item.kind = *kind;
    // A missing weapon class counts as 0, whereas a missing kind refuses the file.
    stored.item.weaponClass = number(WeaponClassSlot).value_or(0);
    for (const ItemField& field : ItemFields()) {
      const auto value = number(field.id);
      const auto bounds = BoundsOf(field);
      // Bounds apply only to a value that is there; a field without bounds takes whatever number
      // converts.
      if (value && bounds && !bounds->Hold(*value))
        return ItemFileFault{ItemFileFault::BadValue, std::string(slots[field.id]->key),
                             std::string(NotInListText)};
      stored.item[field] = value;
    }
    if (const KeyValue* stamp = slots[StoredAtSlot]) stored.storedAt = std::string(stamp->value);
    return stored;
  } catch (const ItemFileFault& fault) {
    return fault;
  }
}

ItemFileRead ReadItemFile(LibraryPlatform& platform, const LibraryEntry& entry) {
  if (entry.folder) return ItemFileFault{ItemFileFault::NotAnItem, {}, {}};
  // Tested on the listed size before the file is opened: a size of 65536 is still read, 65537 is
  // not.
  if (entry.size > ItemFileSizeLimit) return ItemFileFault{ItemFileFault::TooLarge, {}, {}};
  const auto lines = platform.ReadSection(entry.fileName, ItemSection);
  if (!lines) return ItemFileFault{ItemFileFault::Unopenable, {}, {}};
  return ParseItemFile(*lines);
}
