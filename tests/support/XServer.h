#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// The X server that Wine shows the windows on, as the window manager and the keyboard meet them. Under a
// window manager Wine's own idea of the focus can be right while the X server sends the keys to no window
// of the program: only the X server tells where a key goes. For tests under Wine; what asks the X server
// or gives it input runs a tool of the host (xdotool, xprop) and throws std::runtime_error when it cannot.

// The X window that has the X server's keyboard focus.
std::uint32_t XFocus();
// The X window in which Wine shows a top-level window; 0 when it has none.
std::uint32_t XWindowOf(HWND topLevel);
// Whether a window manager runs on the X server: one names itself on the root window.
bool XWindowManagerRuns();

// Input through the X server, as the keyboard and the mouse give it: keys go to the window with the X
// focus, a click to the window under the pointer, which the window manager may focus first. Keys by
// xdotool's names: "Return", "ctrl+l", "shift+F10"; text in ASCII.
void XKeys(const std::string& keys);
void XType(const std::string& text);
void XClick(POINT screen, int button);

// While it lives, the programs started leave their windows to a window manager, as on a Linux desktop:
// Wine's "Managed" setting of its X11 driver is on, whatever the prefix holds, and is put back after. Where
// no window manager runs on the X server, as beside the test command's suites, it starts openbox for its
// own length and ends it after.
class ManagedWindows {
 public:
  ManagedWindows();
  ~ManagedWindows();
  ManagedWindows(const ManagedWindows&) = delete;
  ManagedWindows& operator=(const ManagedWindows&) = delete;

 private:
  std::optional<std::wstring> before_;  // the setting as it was; nothing when there was none
  std::string windowManager_;           // the host's process id of the openbox it started; empty: none
};
