#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reading and driving the windows of another process as a user would. Texts are UTF-8. Every message
// goes with a timeout; a window that does not answer throws std::runtime_error.

LRESULT SendWithTimeout(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

int ScreenDpi();  // dots per inch of the screen, by which the editor scales its twips

std::string WindowText(HWND window);  // WM_GETTEXT
std::string ClassOf(HWND window);
HWND FindDescendant(HWND root, int id);         // among all descendants, nullptr when none has the id
bool Usable(HWND window);                       // the window and every parent up to the top-level one enabled
RECT ClientRectIn(HWND window, HWND ancestor);  // the window's rectangle in the ancestor's client coordinates

// List boxes and combo boxes alike.
std::vector<std::string> ListEntries(HWND list);
int ListSelection(HWND list);            // -1 for none
void SelectEntry(HWND list, int index);  // selects it and tells the parent, as a pick by the user does
RECT EntryRect(HWND list, int index);    // a list box entry in screen coordinates, scrolled into view

// A message box or another dialog box owned by a window.
struct Box {
  HWND window = nullptr;
  std::string title;
  std::string text;          // the text of the first of the `textIds` statics that the box has
  std::vector<int> buttons;  // ids of its visible buttons, in window order
  int defaultButton = 0;     // id of the button that Enter presses, 0 when none
  std::string icon;          // "information", "error", "question", "warning", or "" when unknown
};
inline constexpr int MessageBoxTextId = 0xFFFF;
// The first visible dialog box owned by `owner`, or nothing.
std::optional<Box> FindOwnedBox(HWND owner, const std::vector<int>& textIds = {MessageBoxTextId});
// Whether `owner` has a dialog box at all, shown or not yet shown.
bool HasOwnedDialog(HWND owner);
std::optional<Box> WaitOwnedBox(HWND owner, std::chrono::milliseconds timeout,
                                const std::vector<int>& textIds = {MessageBoxTextId});
// Presses the box's button as a click does and waits until the box has gone; false when it stays.
bool PressBoxButton(const Box& box, int buttonId,
                    std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Real input through SendInput, to whatever window has the focus. Each returns once the window's thread
// has read the input and handled it, or opened a box on the way; handlers may still post work to
// themselves, so tests wait for the input's effects.
bool BringToForeground(HWND window);  // activates it; true once it is the foreground window
void PressKeys(HWND window, const std::vector<WORD>& virtualKeys);  // each pressed and released in turn
void PressWithModifier(HWND window, WORD modifier, WORD virtualKey);
void TypeText(HWND window, const std::string& text);  // Unicode characters, as an input method types them
enum class MouseButton { Left, Right };
// `clicks` times in a row at one spot.
void MouseClick(HWND window, POINT screen, int clicks, MouseButton button = MouseButton::Left);
HWND FocusOf(HWND window);   // the focused control of the window's thread
HWND ActiveOf(HWND window);  // the active window of the window's thread

// The pixels of `area` of a device context, row by row, as 0x00RRGGBB values; of the screen, in screen
// coordinates.
std::vector<std::uint32_t> PixelsOf(HDC source, const RECT& area);
std::vector<std::uint32_t> ScreenPixels(const RECT& screen);
// The client area of a window of this process as it stands drawn, row by row.
std::vector<std::uint32_t> ClientPixels(HWND window);
// Handles every message waiting for this thread's windows, as a message loop would.
void PumpMessages();
