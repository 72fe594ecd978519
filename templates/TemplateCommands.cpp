#include "templates/TemplateCommands.h"

#include <array>
#include <cstdint>

#include "game/RunTimeError.h"
#include "item/AttrEntry.h"
#include "item/FieldNames.h"
#include "item/ItemRecord.h"
#include "templates/TemplateMessages.h"

namespace {

std::string KeyOf(int index) { return std::string(TemplateKeyPrefix) + std::to_string(index); }

// The commands work on the 47 entries by position; a kind without attributes leaves the list empty.
bool HoldsAttributes(const FormControls& form, Dialogs& dialogs) {
  if (form.ListCount(Control::lstItem) >= AttrCount) return true;
  dialogs.MsgBox(NoAttributesMessage, MessageStyle::Information);
  return false;
}

}  // namespace

std::string TemplatePath(std::string_view exeDirectory) {
  return std::string(exeDirectory) + std::string(TemplateFileInDirectory);
}

void cmdModSave_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni) {
  if (!HoldsAttributes(form, dialogs)) return;
  if (!dialogs.MsgBox(SaveQuestion, MessageStyle::QuestionYesDefault)) return;

  // Every value is converted before the first key is written, so that a bad entry leaves the old
  // template whole.
  std::array<std::int32_t, AttrCount> values{};
  for (int i = 0; i < AttrCount; ++i) {
    try {
      values[i] = EntryValue(form.ListText(Control::lstItem, i));
    } catch (const RunTimeError& error) {
      const std::string message =
          FieldMessage(AttrFieldName(i), error.what()) + std::string(ValueNotSavedSuffix);
      dialogs.MsgBox(message, MessageStyle::Error);
      return;
    }
  }
  for (int i = 0; i < AttrCount; ++i) {
    if (!objIni.WriteIniKey(TemplateSection, KeyOf(i), std::to_string(values[i]))) {
      dialogs.MsgBox(FileNotWrittenMessage, MessageStyle::Error);
      return;
    }
  }
  dialogs.MsgBox(SaveDoneMessage, MessageStyle::Information);
}

void cmdModRead_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni) {
  if (!HoldsAttributes(form, dialogs)) return;
  if (!dialogs.MsgBox(LoadQuestion, MessageStyle::QuestionYesDefault)) return;
  if (objIni.IniUnreadable()) {
    dialogs.MsgBox(FileNotReadMessage, MessageStyle::Error);
    return;
  }
  if (!objIni.HasIniSec(TemplateSection)) {
    dialogs.MsgBox(NoTemplateMessage, MessageStyle::Information);
    return;
  }
  form.SetRedraw(Control::lstItem, false);
  for (int i = 0; i < AttrCount; ++i)
    form.SetListText(Control::lstItem, i, AttrEntry(i, objIni.GetIniKey(TemplateSection, KeyOf(i))));
  form.SetRedraw(Control::lstItem, true);
  dialogs.MsgBox(LoadDoneMessage, MessageStyle::Information);
}
