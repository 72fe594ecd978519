/*
 * Converts twips to pixels for dialogs that lay themselves out, making their child controls and
 * measuring the whole window that a client area needs.
 */
#include "app/win32/BareDialog.h"

#include "app/form/Layout.h"
#include "app/win32/Win32Metrics.h"

bool AddDialogPart(HWND dialog, const DialogPart& part, const std::wstring& text, int dpi) {
  HWND window = CreateWindowExW(part.exStyle, part.className, text.c_str(),
                                WS_CHILD | WS_VISIBLE | part.style, Pixels(part.left, dpi),
                                Pixels(part.top, dpi), Pixels(part.width, dpi), Pixels(part.height, dpi),
                                dialog, reinterpret_cast<HMENU>(INT_PTR{part.id}), nullptr, nullptr);
  if (!window) return false;
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
  return true;
}

SIZE DialogFrame(HWND dialog, int width, int height, int dpi) {
  RECT frame{0, 0, Pixels(width, dpi), Pixels(height, dpi)};
  // The rectangle starts as the client area at 0,0, so adding the frame makes left and top
  // negative; the size is therefore taken from differences.
  AdjustWindowRectEx(&frame, GetWindowLongW(dialog, GWL_STYLE), FALSE, GetWindowLongW(dialog, GWL_EXSTYLE));
  return {frame.right - frame.left, frame.bottom - frame.top};
}
