#pragma once

#include <windows.h>

#include "item/ItemState.h"
#include "ui/FormControls.h"

// The library's window: a modal dialog owned by the main window and centred on it, in its font and at
// its scale, which lists the folder "物品库" beside the program.

// Shows the library over `form` until it is closed; true when it filled the item on show, which a
// notice over `form` then says.
bool ShowItemLibrary(HWND form, FormControls& controls, ItemState& state);
