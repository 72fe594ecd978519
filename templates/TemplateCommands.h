#pragma once

#include <string>
#include <string_view>

#include "item/ItemState.h"
#include "templates/ZuvOzuIni.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// The template file's full path for the directory that holds the executable.
std::string TemplatePath(std::string_view exeDirectory);

// "模板存盘": saves the 47 attribute values of the item on show as the template. Unless the user answers No,
// the focus then goes to the entry whose value cannot be kept, else to "读取(&R)" (NextFocus.h).
void cmdModSave_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni, const ItemState& state);
// "模板读取": loads the template's texts into the attribute list as they stand. Unless the user answers No,
// the focus then goes to "保存(&S)" once the list holds the template, else to "读取(&R)".
void cmdModRead_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni, const ItemState& state);
