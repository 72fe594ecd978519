#include "item/AttrEntry.h"

#include "game/TextToLong.h"
#include "item/ItemRecord.h"

namespace {

constexpr char AttrSeparator = '-';

}  // namespace

std::string AttrEntry(int index, std::string_view valueText) {
  std::string entry(AttrName[index]);
  entry += AttrSeparator;
  entry += valueText;
  return entry;
}

// "-" is one byte that never occurs inside a UTF-8 sequence, so a byte search finds the first character.
std::string EntryValueText(std::string_view entry) {
  const std::size_t separator = entry.find(AttrSeparator);
  if (separator == std::string_view::npos) return std::string(entry);
  return std::string(entry.substr(separator + 1));
}

std::int32_t EntryValue(std::string_view entry) { return TextToLong(EntryValueText(entry)); }
