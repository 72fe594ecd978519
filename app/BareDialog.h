#pragma once

#include <windows.h>

// The template of a modal dialog with a caption and a close box but no controls of its own: the dialog
// lays itself out in pixels when it starts, in the window's font and at the system's DPI.
struct alignas(4) BareDialog {
  DLGTEMPLATE dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0};
  WORD menu = 0, windowClass = 0, title = 0;
};
