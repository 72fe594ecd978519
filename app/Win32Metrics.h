#pragma once

#include <windows.h>

#include "app/ScopedGdi.h"

// The dots per inch of the screen, by which every place and size in twips is scaled.
inline int SystemDpi() { return GetDeviceCaps(WindowDC(nullptr), LOGPIXELSX); }

// The default user-interface font, 9-point SimSun on a Simplified Chinese system; a stock object, never
// deleted.
inline HFONT FormFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }
