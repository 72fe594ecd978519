#include "app/form/FormEvents.h"

#include "app/form/FormTexts.h"
#include "item/DetachGame.h"
#include "item/ItemRecord.h"
#include "templates/TemplateCommands.h"

namespace {

// AttrName is a table fixed when the program is built, so of the window's preparation only the lists
// and the boxes are left to fill.
void InitForm(FormControls& form) {
  for (const std::string_view colour : ColourList) form.AddItem(Control::cbItemColor, colour);
  for (const std::string_view head : ArrowHeadList) form.AddItem(Control::cbBowDef, head);
  for (const std::string_view pattern : ArrowPatternList) form.AddItem(Control::cbBowCount, pattern);
  form.SetText(Control::txtBowSpd, "0");
  for (int i = 0; i < txtItemNumCount; ++i) form.SetText(txtItemNum(i), "0");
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
