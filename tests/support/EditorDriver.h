#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/RemoteWindow.h"
#include "ui/FormControls.h"

class ChildProcess;
class TempFolder;

// Starts the real Vexmora.exe and uses its window from outside as a user would. Texts are UTF-8. A
// control that the window lacks, or a window that stops answering, throws std::runtime_error.
class EditorDriver {
 public:
  // A message box or the input box that the editor shows (see RemoteWindow.h). For the input box, text
  // is its prompt.
  using Box = ::Box;

  // Copies Vexmora.exe from ProgramFolder() into `directory` (created if need be; empty: a new temporary
  // folder, removed at the end) and starts it there, or in `workingDirectory` when one is given; waits
  // until its main window is visible.
  explicit EditorDriver(const std::string& directory = {}, const std::string& workingDirectory = {});
  ~EditorDriver();  // ends the editor if it still runs
  EditorDriver(const EditorDriver&) = delete;
  EditorDriver& operator=(const EditorDriver&) = delete;

  HWND Window() const { return window_; }
  DWORD ProcessId() const;
  const std::string& Directory() const { return directory_; }  // the folder that holds the copied Vexmora.exe
  HWND Find(Control control) const;  // the control's window by ControlIdOf, or nullptr

  // State of a control as the user sees it.
  std::string Text(Control control) const;  // WM_GETTEXT
  bool Enabled(Control control) const;      // IsWindowEnabled: the control's own state
  bool Usable(Control control) const;       // enabled, and so is every frame around it
  bool Visible(Control control) const;      // IsWindowVisible
  RECT ClientRect(Control control) const;   // the control's rectangle in the main window's client coordinates
  std::vector<std::string> Entries(Control list) const;  // list box or combo box entries
  int Selected(Control list) const;                      // current selection, -1 for none
  int CheckState(Control box) const;                     // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE

  // Input. Click posts BM_CLICK and returns at once; Keys, AltKey, KeyWith, Type, DoubleClickEntry, ClickAt
  // and Tick bring the editor (or the box it shows) to the foreground and send real input with SendInput.
  // A posted click is handled asynchronously: wait for its effect (WaitBox, WaitUntil) before checking
  // it. Real input returns once the editor has read it: a box it opens exists by then (NoBox can tell).
  void Click(Control button);
  void Keys(const std::vector<WORD>& virtualKeys);     // each key pressed and released in turn
  void AltKey(char letter);                            // Alt + letter
  void KeyWith(WORD modifier, WORD virtualKey);        // a key with Shift, Ctrl or Alt held
  void Type(const std::string& text);                  // Unicode characters as typed
  void DoubleClickEntry(int index);                    // double click on entry `index` of lstItem
  void ClickAt(Control control);                       // a real mouse click on the middle of the control
  void SetText(Control box, const std::string& text);  // WM_SETTEXT, as if typed
  void Select(Control list, int index);  // selects an entry and notifies the window, as a pick does
  void Tick(Control box);                // clicks the check box with the mouse
  HWND Focus() const;                    // the editor's focused control
  HWND Active() const;                   // the editor's active window: the main window or a box
  // Returns once the editor's thread answers a message: a handler that was running has ended, or shows
  // a box. Posted clicks that are still queued may come after.
  void Idle() const;

  // Boxes. WaitBox waits for a message box or the input box owned by the editor.
  std::optional<Box> WaitBox(std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  std::optional<Box> CurrentBox() const;        // the box shown now, without waiting
  bool Press(const Box& box, int buttonId);     // presses a button of the box; true once it has closed
  std::string InputText(const Box& box) const;  // the input box's edit text
  void SetInputText(const Box& box, const std::string& text);

  // The process.
  bool WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));
  bool Running() const;
  DWORD ExitCode() const;  // STILL_ACTIVE while it runs

 private:
  HWND Require(Control control) const;
  void Foreground() const;

  std::unique_ptr<TempFolder> folder_;
  std::string directory_;
  std::unique_ptr<ChildProcess> process_;
  HWND window_ = nullptr;
};
