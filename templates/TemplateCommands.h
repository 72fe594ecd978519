#pragma once

#include <string>
#include <string_view>

#include "item/ItemState.h"
#include "templates/ZuvOzuIni.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// The template file's full path for the directory that holds the executable.
std::string TemplatePath(std::string_view exeDirectory);

// "模板存盘": saves the 47 attribute values of the item on show as the template.
void cmdModSave_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni, const ItemState& state);
// "模板读取": loads the template's texts into the attribute list as they stand.
void cmdModRead_Click(FormControls& form, Dialogs& dialogs, ZuvOzuIni& objIni, const ItemState& state);
