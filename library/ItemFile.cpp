#include "library/ItemFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "game/RunTimeError.h"
#include "game/TextToLong.h"

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Key names are ASCII and compare without regard to case, as the profile functions compare them.
bool SameKey(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The section's keys and values in the file's order.
struct KeyValue {
  std::string_view key, value;
};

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

const KeyValue* FindKey(const std::vector<KeyValue>& pairs, std::string_view key) {
  const auto found =
      std::find_if(pairs.begin(), pairs.end(), [&](const KeyValue& pair) { return SameKey(pair.key, key); });
  return found == pairs.end() ? nullptr : &*found;
}

std::string Padded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

void AddLine(std::string& text, std::string_view key, std::string_view value) {
  text.append(key).append("=").append(value).append("\r\n");
}

}  // namespace

std::string StoredAtText(const LocalTime& time) {
  return Padded(time.year, 4) + "-" + Padded(time.month, 2) + "-" + Padded(time.day, 2) + " " +
         Padded(time.hour, 2) + ":" + Padded(time.minute, 2) + ":" + Padded(time.second, 2);
}

std::string ColourText(std::int32_t colour) {
  if (colour >= 0 && colour < std::int32_t(ColorList.size())) return std::string(ColorList[colour]);
  return std::to_string(colour);
}

std::string ItemFileText(const StoredItem& item) {
  std::string text = "; Vexmora 物品库: ";
  text.append(KindName(item.kind));
  if (const auto colour = item.values[ColourField().id]) text.append(" ").append(ColourText(*colour));
  text.append("\r\n[").append(ItemSection).append("]\r\n");
  AddLine(text, VersionKey, std::to_string(ItemFileVersion));
  AddLine(text, KindKey, std::to_string(item.kind));
  AddLine(text, WeaponClassKey, std::to_string(item.weaponClass));
  for (const ItemField& field : ItemFields())
    if (FieldOffset(field, item.Shape()) && item.values[field.id])
      AddLine(text, FieldKey(field), std::to_string(*item.values[field.id]));
  AddLine(text, StoredAtKey, item.storedAt);
  return text;
}

ItemFileRead ParseItemFile(const std::vector<std::string>& lines) {
  const std::vector<KeyValue> pairs = KeyValues(lines);
  // Every number is converted before anything is taken, so that a bad value anywhere refuses the file.
  auto number = [&](std::string_view key) -> std::optional<std::int32_t> {
    const KeyValue* pair = FindKey(pairs, key);
    if (!pair) return std::nullopt;
    try {
      return TextToLong(pair->value);
    } catch (const RunTimeError& error) {
      throw ItemFileFault{ItemFileFault::BadValue, std::string(pair->key), error.what()};
    }
  };
  try {
    const auto version = number(VersionKey);
    if (version && *version > ItemFileVersion)
      return ItemFileFault{ItemFileFault::NewerVersion, std::string(VersionKey), std::to_string(*version)};
    const auto kind = number(KindKey);
    if (!kind) return ItemFileFault{ItemFileFault::NotAnItem, {}, {}};
    StoredItem item;
    item.kind = *kind;
    item.weaponClass = number(WeaponClassKey).value_or(0);
    for (const ItemField& field : ItemFields()) item.values[field.id] = number(FieldKey(field));
    if (const KeyValue* stamp = FindKey(pairs, StoredAtKey)) item.storedAt = std::string(stamp->value);
    return item;
  } catch (const ItemFileFault& fault) {
    return fault;
  }
}

ItemFileRead ReadItemFile(LibraryPlatform& platform, const LibraryEntry& entry) {
  if (entry.folder) return ItemFileFault{ItemFileFault::NotAnItem, {}, {}};
  if (entry.size > ItemFileSizeLimit) return ItemFileFault{ItemFileFault::TooLarge, {}, {}};
  const auto lines = platform.ReadSection(entry.fileName, ItemSection);
  if (!lines) return ItemFileFault{ItemFileFault::Unopenable, {}, {}};
  return ParseItemFile(*lines);
}
