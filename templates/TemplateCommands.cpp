#include "templates/TemplateCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/CaseFolding.h"
#include "item/FieldNames.h"
#include "item/ItemWindow.h"
#include "item/NextFocus.h"
#include "templates/TemplateMessages.h"

namespace {

std::string KeyOf(const ItemField& attr) {
  return std::string(TemplateKeyPrefix) + std::to_string(attr.index);
}

// Which of the 47 keys the template holds, whatever their values: a key that is there with an empty
// value is loaded, one that is missing leaves its entry alone.
std::vector<ItemField> KeysPresent(ZuvOzuIni& objIni) {
  const std::vector<std::string> names = objIni.IniKeyNames(TemplateSection);
  std::vector<ItemField> present;
  for (const ItemField& attr : FieldsOf(FieldGroup::Attr))
    if (std::any_of(names.begin(), names.end(),
                    [&](const std::string& name) { return SameIgnoringCase(name, KeyOf(attr)); }))
      present.push_back(attr);
  return present;
}

// The commands work on the 47 attributes; a kind without attributes has none to keep or to fill.
bool HoldsAttributes(const ItemState& state, Dialogs& dialogs) {
  if (state.asRead.Shape().Has(ItemPart::Attrs)) return true;
  dialogs.MsgBox(NoAttributesMessage, MessageStyle::Information);
  return false;
}

}  // namespace

std::string TemplatePath(std::string_view exeDirectory) {
  return std::string(exeDirectory) + std::string(TemplateFileInDirectory);
}

void cmdModSave_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni, const ItemState& state) {
  NextFocus next(form);
  if (!HoldsAttributes(state, dialogs)) return;
  if (!dialogs.MsgBox(SaveQuestion, MessageStyle::QuestionYesDefault)) {
    next.Stay();
    return;
  }

  // Every value is converted before the file is touched, so that a bad entry leaves the old template
  // whole.
  const ShownItem shown = TakeItem(form, state);
  for (const ValueFault& fault : shown.faults) {
    if (fault.field.group != FieldGroup::Attr) continue;
    dialogs.MsgBox(FieldMessage(fault.field, fault.problem) + std::string(ValueNotSavedSuffix),
                   MessageStyle::Error);
    next.ToField(fault.field);
    return;
  }
  std::vector<IniKey> keys;
  for (const ItemField& attr : FieldsOf(FieldGroup::Attr))
    keys.push_back({KeyOf(attr), std::to_string(*shown.item[attr])});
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

void cmdModRead_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni, const ItemState& state) {
  NextFocus next(form);
  if (!HoldsAttributes(state, dialogs)) return;
  if (!dialogs.MsgBox(LoadQuestion, MessageStyle::QuestionYesDefault)) {
    next.Stay();
    return;
  }
  if (objIni.IniUnreadable()) {
    dialogs.MsgBox(FileNotReadMessage, MessageStyle::Error);
    return;
  }
  const std::vector<ItemField> present = KeysPresent(objIni);
  if (present.empty()) {
    dialogs.MsgBox(NoTemplateMessage, MessageStyle::Information);
    return;
  }
  form.SetRedraw(Control::lstItem, false);
  for (const ItemField& attr : present)
    ShowAttrText(form, attr, objIni.GetIniKey(TemplateSection, KeyOf(attr)));
  form.SetRedraw(Control::lstItem, true);
  // The template is in the window only: what comes next is saving it into the game.
  next.To(Control::CmdSave);
  const int loaded = int(present.size());
  dialogs.MsgBox(loaded == AttrCount ? std::string(LoadDoneMessage) : PartLoadedMessage(loaded),
                 MessageStyle::Information);
}
