#pragma once

#include <string_view>

#include "game/GameMemory.h"
#include "game/GamePlatform.h"
#include "game/GameProcess.h"
#include "item/ItemState.h"
#include "item/SaveHistory.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// The game side of the window, as the item's handlers share it for the run: the platform and the
// process attached to, the transfers into it, what the last read left and the saves that can be taken
// back. The window owns each part; this only gathers them.
struct GameSession {
  GamePlatform& platform;
  GameProcess& hGameProcess;
  GameMemory& memory;
  ItemState& state;
  SaveHistory& history;
};

// "初始化(&I)" for the window: whatever game it attaches to, the saves made so far went into a process
// that is no longer attached, so none of them can be taken back any more.
void AttachNewGame(GameSession& game, FormControls& form, Dialogs& dialogs);

// For a read, a save or an undo that could not reach the game: when the attached game has ended, tells
// the user under `title`, forgets its saves, which can no longer be taken back, and detaches. False while
// the game still runs.
bool DetachEndedGame(GameSession& game, FormControls& form, Dialogs& dialogs, std::string_view title);
