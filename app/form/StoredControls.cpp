/*
 * Keeps each control's state in one array slot, which At finds through SlotOf, so that a handler
 * can read and change controls without windows. The constructor fills the texts from the layout
 * table; the focus and drawing calls do nothing.
 */
#include "app/form/StoredControls.h"

#include "app/form/Layout.h"

StoredControls::StoredControls() : caption_(FormStoredCaption) {
  // A text box's caption in the table is empty, so it takes the stored box text instead.
  for (const ControlLayout& row : FormLayout())
    At(row.control).text = row.kind == ControlKind::TextBox ? StoredBoxText : row.caption;
}

// Maps the three ranges of ids onto consecutive slots. txtItemNum is tested first, since its ids
// lie above Label1's and would pass that test too: txtItemNumFirst + 3 gives SingleCount + 25 + 3.
int StoredControls::SlotOf(Control control) {
  const int id = int(control);
  if (id >= int(Control::txtItemNumFirst))
    return SingleCount + Label1Count + id - int(Control::txtItemNumFirst);
  if (id >= int(Control::Label1First)) return SingleCount + id - int(Control::Label1First);
  return id;
}

// Sets only the control's own flag: disabling a container leaves the flags of what it holds alone.
void StoredControls::SetEnabled(Control control, bool enabled) { At(control).enabled = enabled; }

bool StoredControls::Enabled(Control control) const { return At(control).enabled; }

// Without windows there is no focus to move.
void StoredControls::SetFocus(Control) {}

std::string StoredControls::Text(Control control) const { return At(control).text; }

void StoredControls::SetText(Control control, std::string_view text) { At(control).text = text; }

void StoredControls::AddItem(Control list, std::string_view entry) { At(list).entries.emplace_back(entry); }

void StoredControls::RemoveItem(Control list, int index) {
  std::vector<std::string>& entries = At(list).entries;
  if (index >= 0 && index < int(entries.size())) entries.erase(entries.begin() + index);
}

void StoredControls::Clear(Control list) {
  At(list).entries.clear();
  At(list).listIndex = -1;
}

int StoredControls::ListCount(Control list) const { return int(At(list).entries.size()); }

std::string StoredControls::ListText(Control list, int index) const {
  const std::vector<std::string>& entries = At(list).entries;
  return index >= 0 && index < int(entries.size()) ? entries[index] : std::string();
}

void StoredControls::SetListText(Control list, int index, std::string_view entry) {
  std::vector<std::string>& entries = At(list).entries;
  if (index >= 0 && index < int(entries.size())) entries[index] = entry;
}

int StoredControls::ListIndex(Control list) const { return At(list).listIndex; }

// Entries must be in the list before one is selected: with three, 2 selects the last and 3 gives
// -1, no selection.
void StoredControls::SetListIndex(Control list, int index) {
  At(list).listIndex = index >= 0 && index < ListCount(list) ? index : -1;
}

void StoredControls::SetRedraw(Control, bool) {}

void StoredControls::HoldDrawing() {}

void StoredControls::ReleaseDrawing() {}

CheckState StoredControls::Check(Control box) const { return At(box).check; }

void StoredControls::SetCheck(Control box, CheckState state) { At(box).check = state; }

void StoredControls::SetCaption(std::string_view caption) { caption_ = caption; }
