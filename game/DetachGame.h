#pragma once

#include <string_view>

#include "game/GameProcess.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// The window as it starts, and as it is again once the game has been given up: only "初始化(&I)" of the
// three game buttons can be pressed, and the item frame takes no input.
void ShowNotAttached(FormControls& form);

// Gives the game process up: closes hGameProcess and puts the window back to not attached, so that
// "初始化(&I)" opens the game afresh. The values on show stay.
void DetachGame(GameProcess& hGameProcess, FormControls& form);

// For a read or a save that could not reach the game: when the attached game has ended, tells the user
// under `title` and detaches. False while the game still runs.
bool DetachEndedGame(GamePlatform& platform, GameProcess& hGameProcess, FormControls& form, Dialogs& dialogs,
                     std::string_view title);
