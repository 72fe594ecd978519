/*
 * Writes the open item to the clipboard as text and reads an item back out of clipboard text.
 * Reading goes in stages: the size check, the search for the section with each line unwrapped,
 * then ParseItemFile. A fault in any of them comes back as an ItemFileFault, which FaultText puts
 * into words. Pasting ends in ApplyKept, so a pasted item fills the window by the rules of any
 * kept item.
 */
#include "library/ItemSharing.h"

#include <array>

#include "base/CaseFolding.h"
#include "base/MessageText.h"
#include "item/FieldNames.h"
#include "item/ItemWindow.h"
#include "library/ItemTransfer.h"
#include "library/LibraryMessages.h"

namespace {

// What a chat may put around a line it quotes: blanks, a quote's mark at the start, quotation marks.
constexpr std::array<std::string_view, 16> Wrappers = {
    " ", "\t", "\xE3\x80\x80" /* 　 */, ">", "\"", "'", "“", "”", "‘", "’", "「", "」", "『", "』", "«", "»"};

std::string_view Unwrapped(std::string_view line) {
  bool trimmed = true;
  // Wrappers nest in any order, so passes repeat until one strips nothing. For > "[Item]" the
  // first pass takes the > and the closing quote, the second the blank and the opening quote, the
  // third nothing. An empty wrapper would match forever.
  while (trimmed) {
    trimmed = false;
    for (std::string_view wrapper : Wrappers) {
      if (line.starts_with(wrapper)) {
        line.remove_prefix(wrapper.size());
        trimmed = true;
      }
      if (line.ends_with(wrapper)) {
        line.remove_suffix(wrapper.size());
        trimmed = true;
      }
    }
  }
  return line;
}

// The text's lines, whichever of CRLF, LF and CR ends them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    lines.push_back(text.substr(start, at - start));
    // CRLF counts as one line end; otherwise "a\r\nb" would give an empty line between a and b.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  // A last line without a line end still counts, while a text that ends in one gets no empty line
  // after it.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string FaultText(const ItemFileFault& fault) {
  switch (fault.kind) {
    case ItemFileFault::BadValue:
      return FillIn(ClipboardBadValueText, {fault.key, fault.problem});
    case ItemFileFault::NewerVersion:
      return FillIn(ClipboardNewerVersionText, {fault.problem});
    case ItemFileFault::TooLarge:
      return std::string(ClipboardTooLargeText);
    // The remaining kinds, NotAnItem among them, are told as a clipboard without an item.
    default:
      return std::string(ClipboardNoItemText);
  }
}

}  // namespace

std::optional<std::vector<std::string>> ItemSectionIn(std::string_view text) {
  const std::string heading = "[" + std::string(ItemSection) + "]";
  std::optional<std::vector<std::string>> section;
  for (std::string_view line : Lines(text)) {
    line = Unwrapped(line);
    if (!section) {
      // From here the section exists even if no line follows, which differs from no heading found.
      if (SameIgnoringCase(line, heading)) section.emplace();
      continue;
    }
    // A second [Item] heading ends the section too. Chat lines below the item that open no bracket
    // stay in it and reach the parser.
    if (line.starts_with("[")) break;
    section->emplace_back(line);
  }
  return section;
}

ItemFileRead ItemOfText(std::string_view text) {
  if (text.size() > ItemFileSizeLimit) return ItemFileFault{ItemFileFault::TooLarge, {}, {}};
  const auto section = ItemSectionIn(text);
  if (!section) return ItemFileFault{ItemFileFault::NotAnItem, {}, {}};
  return ParseItemFile(*section);
}

void CopyItem(const FormControls& form, const ItemState& state, Dialogs& dialogs, Clipboard& clipboard,
              const LocalTime& now) {
  if (!state.open) return;
  const ShownItem shown = TakeItem(form, state);
  // Checked before SetText, so a refused copy leaves the clipboard's text alone.
  if (const auto fault = UnkeepableValue(shown)) {
    dialogs.MsgBox(FieldMessage(fault->field, fault->problem) + std::string(NotCopiedSuffix),
                   MessageStyle::Error);
    return;
  }
  if (!clipboard.SetText(ItemFileText({shown.item, StoredAtText(now)})))
    dialogs.MsgBox(ClipboardNotWrittenText, MessageStyle::Error);
}

std::variant<Item, std::string> ClipboardItem(Clipboard& clipboard, std::string_view ending) {
  const auto text = clipboard.Text();
  if (!text) return std::string(ClipboardNotReadText) + std::string(ending);
  const ItemFileRead read = ItemOfText(*text);
  if (const auto* fault = std::get_if<ItemFileFault>(&read)) return FaultText(*fault) + std::string(ending);
  return std::get<StoredItem>(read).item;
}

bool PasteItem(FormControls& form, ItemState& state, Dialogs& dialogs, Clipboard& clipboard) {
  if (!state.open) return false;
  const auto pasted = ClipboardItem(clipboard, PasteRefusedEnding);
  // A refusal returns before ApplyKept, with no field touched yet.
  if (const auto* refusal = std::get_if<std::string>(&pasted)) {
    dialogs.MsgBox(*refusal, MessageStyle::Error);
    return false;
  }
  const auto notice =
      ApplyKept(form, state, dialogs, std::get<Item>(pasted), ClipboardItemName, ApplyScope::WholeItem);
  // Without a notice ApplyKept has already given its reason, so a second message would be one too
  // many.
  if (notice) dialogs.MsgBox(*notice, MessageStyle::Information);
  return notice.has_value();
}
