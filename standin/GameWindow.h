#pragma once

#include <windows.h>

#include "standin/ItemRecords.h"

// The game's main window: the item list, "查看物品" and the live view of the selected record. It also
// answers the test channel's messages. Returns nullptr when the window cannot be created.
HWND CreateGameWindow(HINSTANCE instance, ItemRecords& records);
