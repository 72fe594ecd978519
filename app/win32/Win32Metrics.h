#pragma once

#include <windows.h>

#include "app/win32/ScopedGdi.h"
#include "app/win32/Win32FormFont.h"

// The dots per inch of the screen, by which every place and size in twips is scaled.
inline int SystemDpi() { return GetDeviceCaps(WindowDC(nullptr), LOGPIXELSX); }

// The font of the window and its boxes, chosen once at start-up: 9-point SimSun where it is installed, as
// on a Simplified Chinese system, else a Chinese font as wide as that. Kept for the whole run, never
// deleted.
inline HFONT FormFont() {
  static const HFONT font = CreateFormFont(SystemDpi());
  return font;
}
