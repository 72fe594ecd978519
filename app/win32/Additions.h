#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// The commands that the window has beside its controls, each reached three ways: its entry in the
// window's system menu, the same entry in the window's own right-click menu, which every desktop shows
// (a Linux window manager keeps Alt+Space and the title bar's icon for a menu of its own), and a shortcut.
// One row describes an addition for all three, so that both menus list the same entries in the same
// order, with the same access keys and states.
struct Addition {
  UINT id;                // both menus' entry: below 0xF000 with the low four bits clear (resource.h)
  std::string_view text;  // the entry, with its access key
  WORD key;               // the shortcut: Ctrl and this letter
  bool inTextBoxes;       // whether the shortcut works in a text box too, where Ctrl+Z is the box's own
  std::function<bool()> available;  // whether it can be used now; its entries are greyed otherwise
  std::function<void()> run;
  std::function<bool()> checked = {};  // for a switch: whether it is on, which its entries show by a check
};

class Additions {
 public:
  explicit Additions(std::vector<Addition> additions) : additions_(std::move(additions)) {}

  // Appends the entries to the window's system menu, after a separator.
  void AddToSystemMenu(HWND window) const;
  // Enables or greys, checks or unchecks the entries of a menu that is about to open.
  void UpdateEntries(HMENU menu) const;
  // For WM_CONTEXTMENU: shows the right-click menu at `screen`, or below the focused control when a key
  // asked for it, and runs the entry picked. False, showing nothing, for a click on the window's frame,
  // whose menu is the system menu.
  bool ShowMenu(HWND window, LPARAM screen) const;
  // Runs the addition of a menu entry; false when the id is none of theirs.
  bool Run(UINT id) const;
  // For the message loop: runs the addition whose shortcut the message is, pressed in `window` or any of
  // its controls; true when it was one, which then goes no further.
  bool Shortcut(const MSG& message, HWND window) const;

 private:
  std::vector<Addition> additions_;
};
