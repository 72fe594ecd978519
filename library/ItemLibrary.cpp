/*
 * Runs the library window: lists the folder's items, keeps the buttons in step with the selection
 * and carries out the commands on the files. listing_ holds the items in the order of the window's
 * rows, so a row number is also an index into it, and ShowRows must follow a change of its order
 * or contents. Refresh replaces listing_, after which a pointer from SelectedItem is no longer
 * valid; commands therefore copy the row's name first and find the row again by name. A store,
 * rename or delete that succeeds ends in Refresh, which lists the folder anew instead of patching
 * the rows.
 */
#include "library/ItemLibrary.h"

#include <variant>
#include <vector>

#include "base/CaseFolding.h"
#include "base/MessageText.h"
#include "item/FieldNames.h"
#include "item/ItemMessages.h"
#include "library/ItemNames.h"
#include "library/ItemSharing.h"
#include "library/LibraryMessages.h"

namespace {

// An item without a colour gets an empty cell, not a 0, which would read as a colour.
LibraryRow RowOf(const LibraryItem& entry) {
  const auto& colour = entry.stored.item[ColourField()];
  return {entry.name, std::string(KindName(entry.stored.item.kind)),
          colour ? ColourText(*colour) : std::string(), entry.stored.storedAt};
}

}  // namespace

void ItemLibrary::Open(std::string_view rowName) {
  Refresh(rowName);
  window_.ShowSort(order_.column, order_.descending);
}

void ItemLibrary::SelectionChanged() { UpdateButtons(); }

void ItemLibrary::SortBy(LibraryColumn column) {
  // The right side still reads the old order. With a column already sorted ascending, a click on
  // it gives descending and the next ascending again; a click on another column starts ascending.
  order_ = {column, order_.column == column && !order_.descending};
  const LibraryItem* row = SelectedItem();
  // Copied before the sort, which moves the items under `row`; ShowRows then finds the same item
  // at its new place.
  const std::string name = row ? row->name : std::string();
  SortItems(listing_.items, order_);
  ShowRows(name);
  window_.ShowSort(column, order_.descending);
}

bool ItemLibrary::ShowsItem() const { return state_.open; }

const LibraryItem* ItemLibrary::SelectedItem() const {
  const int row = window_.Selected();
  // A row outside the listing, such as the -1 that ShowRows passes for an empty list, gives null.
  // The pointer holds only until listing_ is sorted or replaced.
  return row >= 0 && row < int(listing_.items.size()) ? &listing_.items[row] : nullptr;
}

void ItemLibrary::Refresh(std::string_view name) {
  listing_ = ListLibrary(platform_);
  // While the order is still the default one, the items stay as ListLibrary returned them.
  if (order_ != LibraryOrder{}) SortItems(listing_.items, order_);
  ShowRows(name);
  const std::string count = std::to_string(listing_.items.size());
  window_.SetStatus(listing_.unreadable == 0
                        ? FillIn(CountText, {count})
                        : FillIn(CountWithUnreadableText,
                                 {count, std::to_string(listing_.unreadable), listing_.firstUnreadable}));
  UpdateButtons();
}

// The keyboard needs a row to start from: the first when the name has none.
void ItemLibrary::ShowRows(std::string_view name) {
  std::vector<LibraryRow> rows;
  rows.reserve(listing_.items.size());
  int selected = listing_.items.empty() ? -1 : 0;
  for (const LibraryItem& entry : listing_.items) {
    // The row is not yet added, so the size so far is its index.
    if (!name.empty() && SameIgnoringCase(entry.name, name)) selected = int(rows.size());
    rows.push_back(RowOf(entry));
  }
  window_.ShowRows(rows, selected);
}

void ItemLibrary::UpdateButtons() {
  const LibraryItem* row = SelectedItem();
  const bool onShow = ShowsItem();
  window_.SetEnabled(LibraryButton::Store, onShow);
  window_.SetEnabled(LibraryButton::Apply, onShow && row);
  // Attributes need a place on both sides: the item as last read and the selected one must each
  // have that part.
  window_.SetEnabled(LibraryButton::ApplyAttrs, onShow && row && state_.asRead.Shape().Has(ItemPart::Attrs) &&
                                                    row->stored.item.Shape().Has(ItemPart::Attrs));
  window_.SetEnabled(LibraryButton::Copy, row);
  window_.SetEnabled(LibraryButton::StoreFromClipboard, true);
  window_.SetEnabled(LibraryButton::Rename, row);
  window_.SetEnabled(LibraryButton::Delete, row);
  window_.SetEnabled(LibraryButton::OpenFolder, true);
}

std::optional<ItemLibrary::NameChoice> ItemLibrary::AskName(std::string_view prompt, std::string_view caption,
                                                            std::string proposal, std::string_view current) {
  std::string name = std::move(proposal);
  for (;;) {
    const std::optional<std::string> typed = dialogs_.InputBox(prompt, caption, name);
    if (!typed) return std::nullopt;
    // Kept across rounds, so that after a refusal the box opens again with what the user typed, to
    // be corrected.
    name = *typed;
    if (const auto problem = NameProblem(name)) {
      dialogs_.MsgBox(*problem, MessageStyle::Error);
      continue;
    }
    // A rename to the identical name ends like Cancel. A store passes an empty `current`, which no
    // name can equal here, since NameProblem has refused the empty one.
    if (name == current) return std::nullopt;
    if (platform_.PathTooLong(ItemFileName(name))) {
      // Where the folder's own path is too long no name helps.
      if (platform_.PathTooLong({})) {
        dialogs_.MsgBox(FillIn(FolderPathTooLongText, {LibraryFolderName}), MessageStyle::Error);
        return std::nullopt;
      }
      dialogs_.MsgBox(FillIn(NamePathTooLongText, {name}), MessageStyle::Error);
      continue;
    }
    // A new spelling of the same name renames the file onto itself.
    const auto taken = SameIgnoringCase(name, current) ? std::nullopt : platform_.Find(ItemFileName(name));
    if (!taken) return NameChoice{name, false};
    // A folder of that name cannot be replaced by a file, so the question below is not asked.
    if (taken->folder) {
      dialogs_.MsgBox(FillIn(FolderNameTakenText, {ItemFileName(name)}), MessageStyle::Error);
      continue;
    }
    // On No the loop asks for a name again; only Yes gives a choice that may replace a file.
    if (dialogs_.MsgBox(FillIn(ReplaceQuestion, {name}), MessageStyle::QuestionNoDefault))
      return NameChoice{name, true};
  }
}

bool ItemLibrary::MakeFolder() {
  if (platform_.MakeFolder()) return true;
  dialogs_.MsgBox(
      FillIn(platform_.PathTooLong({}) ? FolderPathTooLongText : FolderNotMadeText, {LibraryFolderName}),
      MessageStyle::Error);
  return false;
}

void ItemLibrary::Store() {
  if (!ShowsItem()) return;
  // Read once for both the stamp and the proposed name, so that the two agree.
  const LocalTime now = platform_.Now();
  const ShownItem shown = TakeItem(form_, state_);
  if (const auto fault = UnkeepableValue(shown)) {
    dialogs_.MsgBox(FieldMessage(fault->field, fault->problem) + std::string(NotStoredSuffix),
                    MessageStyle::Error);
    return;
  }
  StoreNamed({shown.item, StoredAtText(now)}, now);
}

void ItemLibrary::StoreFromClipboard() {
  // Holds either the item or the text that says why there is none. No item need be on show, as the
  // form is not touched.
  const auto pasted = ClipboardItem(clipboard_, NotStoredEnding);
  if (const auto* refusal = std::get_if<std::string>(&pasted)) {
    dialogs_.MsgBox(*refusal, MessageStyle::Error);
    return;
  }
  const LocalTime now = platform_.Now();
  StoreNamed({std::get<Item>(pasted), StoredAtText(now)}, now);
}

void ItemLibrary::StoreNamed(const StoredItem& item, const LocalTime& now) {
  std::string proposal = DefaultItemName(item.item.kind, item.item[ColourField()], now);
  for (;;) {
    const auto choice = AskName(StorePrompt, StoreCaption, proposal, {});
    // The order matters: the folder is made only once a name is chosen, so Cancel leaves no new
    // folder behind. The loop goes on only when StoreAs returns false.
    if (!choice || !MakeFolder() || StoreAs(*choice, item)) return;
    // Another program made a file of that name since the player chose it: the player decides again.
    proposal = choice->name;
  }
}

// True means that there is nothing more to ask, not that the file was written: a failed write is
// told here and also returns true. Only a name taken meanwhile returns false, without a message,
// and StoreNamed asks again.
bool ItemLibrary::StoreAs(const NameChoice& choice, const StoredItem& item) {
  const std::string fileName = ItemFileName(choice.name);
  switch (platform_.WriteWhole(fileName, ItemFileText(item), choice.replace)) {
    case Replacement::Replaced:
      // Set only after a successful write, so a failed store does not change what the next opening
      // selects.
      lastNamed_ = choice.name;
      Refresh(choice.name);
      return true;
    case Replacement::NameTaken:
      return false;
    case Replacement::PathTooLong:
      dialogs_.MsgBox(FillIn(NamePathTooLongText, {choice.name}), MessageStyle::Error);
      return true;
    case Replacement::NotWritten:
    case Replacement::NoCopyName:
      break;
  }
  dialogs_.MsgBox(FillIn(FileNotWrittenText, {fileName}), MessageStyle::Error);
  return true;
}

std::optional<StoredItem> ItemLibrary::ReadSelected(const LibraryItem& row) {
  // Copied because Refresh below replaces the listing that `row` belongs to.
  const std::string name = row.name;
  const std::string fileName = ItemFileName(name);
  // The file is read again now: it may have changed since it was listed.
  ItemFileRead read = ItemFileFault{ItemFileFault::Missing, {}, {}};
  if (const auto entry = platform_.Find(fileName)) read = ReadItemFile(platform_, *entry);
  if (const auto* fault = std::get_if<ItemFileFault>(&read)) {
    ShowFault(*fault, fileName);
    Refresh(name);
    return std::nullopt;
  }
  return std::get<StoredItem>(read);
}

void ItemLibrary::Apply(ApplyScope scope) {
  const LibraryItem* row = SelectedItem();
  if (!ShowsItem() || !row) return;
  const std::string name = row->name;
  const auto stored = ReadSelected(*row);
  if (!stored) return;
  // Without a notice nothing was applied, and the window stays open for another choice. The notice
  // is stored before Close because the main window tells it afterwards.
  appliedNotice_ = ApplyKept(form_, state_, dialogs_, stored->item, name, scope);
  if (!appliedNotice_) return;
  window_.Close();
}

void ItemLibrary::Copy() {
  const LibraryItem* row = SelectedItem();
  if (!row) return;
  const auto stored = ReadSelected(*row);
  // The text is written anew from the item just read, so comments and unknown keys of the file do
  // not reach the clipboard.
  if (stored && !clipboard_.SetText(ItemFileText(*stored)))
    dialogs_.MsgBox(ClipboardNotWrittenText, MessageStyle::Error);
}

// For a bad value `problem` is the reason it was refused; for a newer version it is the version's
// number.
void ItemLibrary::ShowFault(const ItemFileFault& fault, std::string_view fileName) {
  std::string text;
  switch (fault.kind) {
    case ItemFileFault::Missing:
      text = FillIn(FileMissingText, {fileName});
      break;
    case ItemFileFault::Unopenable:
      text = FillIn(FileUnopenableText, {fileName});
      break;
    case ItemFileFault::TooLarge:
      text = FillIn(FileTooLargeText, {fileName});
      break;
    case ItemFileFault::NotAnItem:
      text = FillIn(NotAnItemText, {fileName});
      break;
    case ItemFileFault::BadValue:
      text = FillIn(BadValueText, {fileName, fault.key, fault.problem});
      break;
    case ItemFileFault::NewerVersion:
      text = FillIn(NewerVersionText, {fileName, fault.problem});
      break;
  }
  dialogs_.MsgBox(text, MessageStyle::Error);
}

void ItemLibrary::Rename() {
  const LibraryItem* row = SelectedItem();
  if (!row) return;
  const std::string name = row->name;
  // The old name is both the proposal and `current`, so a mere change of case does not raise the
  // question about replacing.
  const auto choice = AskName(RenamePrompt, RenameCaption, name, name);
  if (!choice) return;
  if (!platform_.Rename(ItemFileName(name), ItemFileName(choice->name), choice->replace)) {
    dialogs_.MsgBox(FillIn(NotRenamedText, {name, choice->name}), MessageStyle::Error);
    // The folder may differ from the list by now, so it is listed again even though nothing was
    // renamed.
    Refresh(name);
    return;
  }
  lastNamed_ = choice->name;
  Refresh(choice->name);
}

void ItemLibrary::Delete() {
  const LibraryItem* row = SelectedItem();
  if (!row) return;
  const std::string name = row->name;
  // The row that takes its place, or the one before the last.
  const std::size_t index = row - listing_.items.data();
  // Of five rows, index 2 gives 3 and the last, 4, gives 3. A single row gives 0 again, which
  // leaves nextName empty.
  const std::size_t next = index + 1 < listing_.items.size() ? index + 1 : index - (index > 0);
  const std::string nextName = next != index ? listing_.items[next].name : std::string();
  if (!dialogs_.MsgBox(FillIn(DeleteQuestion, {name}), MessageStyle::QuestionNoDefault)) return;
  const std::string fileName = ItemFileName(name);
  bool gone = false;
  switch (platform_.Recycle(fileName)) {
    case Recycling::Recycled:
      gone = true;
      break;
    case Recycling::NoRecycleBin:
      // A file that the bin would not take is kept unless the player says otherwise.
      if (!dialogs_.MsgBox(FillIn(DeleteForGoodQuestion, {name}), MessageStyle::QuestionNoDefault)) return;
      gone = platform_.DeleteForGood(fileName);
      break;
    case Recycling::Failed:
      break;
  }
  // Reached with `gone` false when the bin failed or the deletion for good did; the row is then
  // selected again if its file is still listed.
  if (!gone) {
    dialogs_.MsgBox(FillIn(NotDeletedText, {name}), MessageStyle::Error);
    Refresh(name);
    return;
  }
  Refresh(nextName);
}

void ItemLibrary::OpenFolder() {
  // The folder may not exist before the first store, so it is made before it is opened.
  if (MakeFolder()) platform_.OpenFolder();
}
