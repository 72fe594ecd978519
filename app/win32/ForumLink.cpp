/*
 * Makes a static control look and act as a link through its parent's messages; Attach comes first,
 * as Handle compares against the window it stores.
 */
#include "app/win32/ForumLink.h"

#include "app/form/ForumAddress.h"
#include "app/win32/ShellFunctions.h"
#include "app/win32/WideText.h"

namespace {

constexpr COLORREF LinkColour = RGB(255, 0, 0);

}  // namespace

void ForumLink::Attach(HWND label) {
  label_ = label;
  SetWindowLongW(label, GWL_STYLE, GetWindowLongW(label, GWL_STYLE) | SS_NOTIFY);
}

std::optional<LRESULT> ForumLink::Handle(UINT message, WPARAM wParam, LPARAM lParam) const {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) != label_) break;
      SetTextColor(reinterpret_cast<HDC>(wParam), LinkColour);
      // Matches the brush returned below, or the letters would stand in a differently coloured
      // box.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) != label_) break;
      SetCursor(LoadCursorW(nullptr, IDC_HELP));
      // TRUE ends the label's default handling, which would set the arrow again.
      return TRUE;
  }
  return std::nullopt;
}

void ForumLink::Open(HWND owner) const { ShellOpen(owner, Wide(ShellUrl(ForumAddress)), SW_SHOWMAXIMIZED); }
