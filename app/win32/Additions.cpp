/*
 * Carries each addition's row to the system menu, the right-click menu and the message loop.
 * AddToSystemMenu and ShowMenu build their entries through AppendEntries, UpdateEntries refreshes
 * them by EntryState, and a picked entry reaches its command through Run by its id, while Shortcut
 * finds the command by its key.
 */
#include "app/win32/Additions.h"

#include <windowsx.h>

#include <string>

#include "app/win32/WideText.h"
#include "base/UniqueHandle.h"

namespace {

struct MenuKind {
  using Handle = HMENU;
  static Handle Empty() { return nullptr; }
  static void Close(Handle menu) { DestroyMenu(menu); }
};
using UniqueMenu = UniqueHandle<MenuKind>;

// The entry's text with its shortcut beside it, as menus show shortcuts.
std::wstring EntryText(const Addition& addition) {
  // Shortcut compares key with a virtual-key code, which for a letter equals its capital ASCII
  // code, so the same value serves as the letter shown.
  return Wide(addition.text) + L"\tCtrl+" + wchar_t(addition.key);
}

// available must be set, whereas checked may be empty and then counts as off.
UINT EntryState(const Addition& addition) {
  const bool checked = addition.checked && addition.checked();
  return (addition.available() ? MF_ENABLED : MF_GRAYED) | (checked ? MF_CHECKED : MF_UNCHECKED);
}

void AppendEntries(HMENU menu, const std::vector<Addition>& additions) {
  for (const Addition& addition : additions)
    AppendMenuW(menu, MF_STRING | EntryState(addition), addition.id, EntryText(addition).c_str());
}

bool InTextBox(HWND control) {
  // Room for "Edit" and more: a longer class name is cut to 7 characters, which still cannot
  // match.
  wchar_t className[8] = {};
  GetClassNameW(control, className, 8);
  return lstrcmpiW(className, L"Edit") == 0;
}

}  // namespace

void Additions::AddToSystemMenu(HWND window) const {
  // FALSE gives the window's own copy of the menu, which may be changed. Calling this method twice
  // for a window would list the entries twice.
  HMENU menu = GetSystemMenu(window, FALSE);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendEntries(menu, additions_);
}

void Additions::UpdateEntries(HMENU menu) const {
  for (const Addition& addition : additions_) {
    const UINT state = EntryState(addition);
    EnableMenuItem(menu, addition.id, MF_BYCOMMAND | (state & MF_GRAYED));
    CheckMenuItem(menu, addition.id, MF_BYCOMMAND | (state & MF_CHECKED));
  }
}

bool Additions::ShowMenu(HWND window, LPARAM screen) const {
  POINT at{GET_X_LPARAM(screen), GET_Y_LPARAM(screen)};
  const bool byKey = at.x == -1 && at.y == -1;
  if (!byKey && SendMessageW(window, WM_NCHITTEST, 0, screen) != HTCLIENT) return false;
  // Shift+F10 and the menu key give no place: the menu opens below the control that has the focus, or at
  // the corner of the window's client area.
  if (byKey) {
    RECT place{};
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) {
      GetWindowRect(focus, &place);
      at = {place.left, place.bottom};
    } else {
      at = {0, 0};
      ClientToScreen(window, &at);
    }
  }
  const UniqueMenu menu(CreatePopupMenu());
  if (!menu.Valid()) return true;
  AppendEntries(menu, additions_);
  // The id comes back as the result instead of in a WM_COMMAND message; 0 means that nothing was
  // picked.
  const UINT picked =
      UINT(TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, window, nullptr));
  if (picked) Run(picked);
  return true;
}

bool Additions::Run(UINT id) const {
  for (const Addition& addition : additions_)
    if (addition.id == id) {
      addition.run();
      return true;
    }
  return false;
}

// With no control focused, as after a save has disabled the item's frame, keys come to the window as
// WM_SYSKEYDOWN.
bool Additions::Shortcut(const MSG& message, HWND window) const {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  // A negative state means that the key is down. Barring Alt also leaves AltGr, which arrives as
  // Ctrl+Alt, to typing.
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0) return false;
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  for (const Addition& addition : additions_) {
    if (message.wParam != addition.key || (!addition.inTextBoxes && InTextBox(message.hwnd))) continue;
    if (addition.available()) addition.run();
    // The shortcut of a greyed addition is swallowed too.
    return true;
  }
  return false;
}
