#include "item/AttrEditing.h"

#include <string>

#include "item/AttrEntry.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"

void lstItem_DblClick(FormControls& form, Dialogs& dialogs) {
  const int index = form.ListIndex(Control::lstItem);
  // No entry selected: there is no value to show and no name to keep.
  if (index < 0 || index >= AttrCount) return;
  const std::string old = EntryValueText(form.ListText(Control::lstItem, index));
  const std::string typed = dialogs.InputBox(EditPrompt, EditCaption, old);
  // Cancel and an empty OK both keep the entry.
  if (typed.empty()) return;
  form.SetListText(Control::lstItem, index, AttrEntry(index, typed));
}
