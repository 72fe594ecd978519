#include "templates/TemplateCommands.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/CaseFolding.h"
#include "base/RunTimeError.h"
#include "item/AttrEntry.h"
#include "item/FieldNames.h"
#include "item/ItemRecord.h"
#include "templates/TemplateMessages.h"

namespace {

std::string KeyOf(int index) { return std::string(TemplateKeyPrefix) + std::to_string(index); }

// Which of the 47 keys the template holds, whatever their values: a key that is there with an empty
// value is loaded, one that is missing leaves its entry alone.
std::array<bool, AttrCount> KeysPresent(ZuvOzuIni& objIni) {
  const std::vector<std::string> names = objIni.IniKeyNames(TemplateSection);
  std::array<bool, AttrCount> present{};
  for (int i = 0; i < AttrCount; ++i)
    present[i] = std::any_of(names.begin(), names.end(),
                             [&](const std::string& name) { return SameIgnoringCase(name, KeyOf(i)); });
  return present;
}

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

  // Every value is converted before the file is touched, so that a bad entry leaves the old template
  // whole.
  std::vector<IniKey> keys;
  for (int i = 0; i < AttrCount; ++i) {
    try {
      keys.push_back({KeyOf(i), std::to_string(EntryValue(form.ListText(Control::lstItem, i)))});
    } catch (const RunTimeError& error) {
      const std::string message =
          FieldMessage(AttrFieldName(i), error.what()) + std::string(ValueNotSavedSuffix);
      dialogs.MsgBox(message, MessageStyle::Error);
      return;
    }
  }
  switch (objIni.WriteIniKeys(TemplateSection, keys)) {
    case Replacement::Replaced:
      dialogs.MsgBox(SaveDoneMessage, MessageStyle::Information);
      return;
    case Replacement::NotWritten:
    case Replacement::NameTaken:  // only a new file's write meets it
      dialogs.MsgBox(FileNotWrittenMessage, MessageStyle::Error);
      return;
    case Replacement::PathTooLong:
      dialogs.MsgBox(PathTooLongMessage, MessageStyle::Error);
      return;
    case Replacement::NoCopyName:
      dialogs.MsgBox(NoCopyNameMessage, MessageStyle::Error);
      return;
  }
}

void cmdModRead_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni) {
  if (!HoldsAttributes(form, dialogs)) return;
  if (!dialogs.MsgBox(LoadQuestion, MessageStyle::QuestionYesDefault)) return;
  if (objIni.IniUnreadable()) {
    dialogs.MsgBox(FileNotReadMessage, MessageStyle::Error);
    return;
  }
  const std::array<bool, AttrCount> present = KeysPresent(objIni);
  const int loaded = int(std::count(present.begin(), present.end(), true));
  if (loaded == 0) {
    dialogs.MsgBox(NoTemplateMessage, MessageStyle::Information);
    return;
  }
  form.SetRedraw(Control::lstItem, false);
  for (int i = 0; i < AttrCount; ++i)
    if (present[i])
      form.SetListText(Control::lstItem, i, AttrEntry(i, objIni.GetIniKey(TemplateSection, KeyOf(i))));
  form.SetRedraw(Control::lstItem, true);
  dialogs.MsgBox(loaded == AttrCount ? std::string(LoadDoneMessage) : PartLoadedMessage(loaded),
                 MessageStyle::Information);
}
