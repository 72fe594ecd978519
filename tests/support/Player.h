#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "support/XServer.h"

// A player at this machine's keyboard and mouse: what they press goes where the desktop sends it, and
// nothing brings a window forward first. Under Wine it goes through the X server, where a window manager
// decides which window has the keyboard: the windows of the programs started while a Player lives are
// left to it, as on a Linux desktop. On Windows it goes through SendInput, to the foreground window.
class Player {
 public:
  Player();

  // Keys by xdotool's names, separated by blanks and pressed in turn, each with at most one modifier:
  // "Return", "ctrl+l", "shift+F10 Escape", a letter or a digit.
  void Keys(const std::string& keys) const;
  void Type(const std::string& text) const;  // ASCII
  // A click of the left or the right button at a spot of a window's client area.
  void Click(HWND window, POINT client, bool right = false) const;
  // Whether the keys go to this top-level window: it has the X server's focus under Wine; it is the
  // foreground window on Windows.
  bool KeyboardReaches(HWND topLevel) const;
  // Where the keys go, for a failure's message.
  std::string KeyboardPlace() const;

 private:
  std::optional<ManagedWindows> managed_;
};
