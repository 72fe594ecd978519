#pragma once

#include "game/GameProcess.h"
#include "ui/FormControls.h"

// The window as it starts, and as it is again once the game has been given up: only "初始化(&I)" of the
// three game buttons can be pressed, and the item frame takes no input.
void ShowNotAttached(FormControls& form);

// Gives the game process up: closes hGameProcess and puts the window back to not attached, so that
// "初始化(&I)" opens the game afresh. The values on show stay. Used by an attach that could not be
// completed, and by the item's handlers (reading, saving, taking a save back) once the game has ended.
void DetachGame(GameProcess& hGameProcess, FormControls& form);
