#include "app/form/FormEvents.h"

#include "app/form/FormTexts.h"
#include "item/DetachGame.h"
#include "item/ItemFields.h"
#include "templates/TemplateCommands.h"

namespace {

// What every box holds until an item is read.
constexpr std::string_view NoValue = "0";

// AttrName is a table fixed when the program is built, so of the window's preparation only the lists
// and the boxes are left to fill: each drop-down list with its entries, then each box with "0".
void InitForm(FormControls& form) {
  for (const FieldGroupRow& row : FieldGroups())
    if (row.shown == Shown::Choice)
      for (const std::string_view entry : row.list) form.AddItem(row.control, entry);
  for (const ItemField& field : ItemFields())
    if (RowOf(field.group).shown == Shown::Box) form.SetText(FieldControl(field), NoValue);
}

}  // namespace

void Form_Load(FormControls& form, ZuvOzuIni& objIni, std::string_view exeDirectory) {
  DrawingHold hold(form);
  InitForm(form);
  ShowNotAttached(form);
  objIni.INIFileName(TemplatePath(exeDirectory));
  form.SetCaption(FormCaption);
}

bool CmdExit_Click(Dialogs& dialogs) {
  return dialogs.MsgBox(ExitQuestion, MessageStyle::QuestionNoDefault, ExitTitle);
}

std::string ExeDirectoryOf(std::string_view exePath) {
  const std::size_t slash = exePath.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  std::string directory(exePath.substr(0, slash));
  const bool driveRoot = directory.size() == 2 && directory[1] == ':';
  if (driveRoot) directory += '\\';
  return directory;
}

std::string PathInFolder(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.ends_with('\\')) path += '\\';
  return path + std::string(name);
}
