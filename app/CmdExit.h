#pragma once

#include "ui/Dialogs.h"

// "退出(&X)": asks whether to quit, No being the default; true when the window is to unload.
bool CmdExit_Click(Dialogs& dialogs);
