#include "item/AttrEntry.h"

#include <optional>

#include "base/TextToLong.h"
#include "item/ItemMessages.h"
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

void lstItem_DblClick(FormControls& form, Dialogs& dialogs) {
  const int index = form.ListIndex(Control::lstItem);
  // No entry selected: there is no value to show and no name to keep.
  if (index < 0 || index >= AttrCount) return;
  const std::string old = EntryValueText(form.ListText(Control::lstItem, index));
  const std::optional<std::string> typed = dialogs.InputBox(EditPrompt, EditCaption, old);
  // Cancel and an empty OK both keep the entry.
  if (!typed || typed->empty()) return;
  form.SetListText(Control::lstItem, index, AttrEntry(index, *typed));
}
