#pragma once

#include <string>
#include <string_view>

#include "templates/ZuvOzuIni.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// Prepares the window before it is first shown; exeDirectory holds the program's executable.
void Form_Load(FormControls& form, ZuvOzuIni& objIni, std::string_view exeDirectory);

// "退出(&X)": asks whether to quit, No being the default; true when the window is to unload.
bool CmdExit_Click(Dialogs& dialogs);

// The folder of a program's full path, as the program's own path is known: without a closing backslash,
// except for a drive's root ("C:\").
std::string ExeDirectoryOf(std::string_view exePath);
// The path of `name` in such a folder, a drive's root included.
std::string PathInFolder(std::string_view directory, std::string_view name);
