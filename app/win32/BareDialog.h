#pragma once

#include <windows.h>

#include <string>

// The template of a modal dialog with a caption and a close box but no controls of its own: the dialog
// lays itself out in pixels when it starts, in the window's font and at the system's DPI.
struct alignas(4) BareDialog {
  DLGTEMPLATE dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0};
  WORD menu = 0, windowClass = 0, title = 0;
};

// One control of such a dialog: its id, class and styles, its place in twips in the dialog's client area.
struct DialogPart {
  int id;
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;
};

// Makes the part, visible, with `text`, in the window's font, at `dpi`; false, with the system's reason
// left in GetLastError, when it cannot be made.
bool AddDialogPart(HWND dialog, const DialogPart& part, const std::wstring& text, int dpi);

// The size in pixels of the dialog's frame around a client area of width × height twips at `dpi`.
SIZE DialogFrame(HWND dialog, int width, int height, int dpi);
