#include "app/win32/ForumLink.h"

#include "app/form/ForumAddress.h"
#include "app/win32/WideText.h"

namespace {

constexpr COLORREF LinkColour = RGB(255, 0, 0);

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, const wchar_t*, const wchar_t*, const wchar_t*,
                                                const wchar_t*, int);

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
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) != label_) break;
      SetCursor(LoadCursorW(nullptr, IDC_HELP));
      return TRUE;
  }
  return std::nullopt;
}

// The shell comes with many libraries of its own and most runs never open the forum, so it is loaded at
// the first click rather than with the program; it stays loaded, as the shell expects.
void ForumLink::Open(HWND owner) const {
  HMODULE shell = LoadLibraryW(L"shell32.dll");
  if (!shell) return;
  const auto open =
      reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")));
  if (open) open(owner, L"open", Wide(ShellUrl(ForumAddress)).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}
