#pragma once

#include "game/GameMemory.h"
#include "game/GameProcess.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// "初始化(&I)": attaches to the game, plants the hook and enables "读取(&R)", which takes the focus.
void CmdInit_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   GameProcess& hGameProcess);
