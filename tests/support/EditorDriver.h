#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/Controls.h"

// Starts the real Vexmora.exe and uses its window from outside as a user would. Texts are UTF-8.
class EditorDriver {
 public:
  // A message box or the input box that the editor shows.
  struct Box {
    HWND window = nullptr;
    std::string title;
    std::string text;          // a message box's text (the static 0xFFFF); the input box's prompt
    std::vector<int> buttons;  // ids of its buttons: IDOK, IDCANCEL, IDYES, IDNO
    int defaultButton = 0;     // id of the default button
    std::string icon;          // "information", "error", "question" or "" (read from the box's icon)
  };

  // Copies Vexmora.exe into `directory` (empty: a new temporary folder) and starts it there;
  // waits until its main window is visible.
  explicit EditorDriver(const std::string& directory = {});
  ~EditorDriver();  // ends the editor if it still runs
  EditorDriver(const EditorDriver&) = delete;
  EditorDriver& operator=(const EditorDriver&) = delete;

  HWND Window() const;
  const std::string& Directory() const;  // the folder that holds the copied Vexmora.exe
  HWND Find(Control control) const;      // the control's window, by ControlIdOf

  // State of a control as the user sees it.
  std::string Text(Control control) const;  // WM_GETTEXT
  bool Enabled(Control control) const;      // IsWindowEnabled
  bool Visible(Control control) const;      // IsWindowVisible
  RECT ClientRect(Control control) const;   // the control's rectangle in the main window's client coordinates
  std::vector<std::string> Entries(Control list) const;  // list box or combo box entries
  int Selected(Control list) const;                      // current selection, -1 for none
  int CheckState(Control box) const;                     // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE

  // Input. Click posts BM_CLICK and returns at once; the others send real input through SendInput to
  // the editor's foreground window.
  void Click(Control button);
  void Keys(const std::vector<WORD>& virtualKeys);     // each key pressed and released in turn
  void AltKey(char letter);                            // Alt + letter
  void Type(const std::string& text);                  // Unicode characters as typed
  void DoubleClickEntry(int index);                    // double click on entry `index` of lstItem
  void ClickAt(Control control);                       // a real mouse click on the middle of the control
  void SetText(Control box, const std::string& text);  // WM_SETTEXT, as if typed
  void Select(Control list, int index);                // picks an entry of a drop-down list as the user does
  void Tick(Control box);                              // clicks the check box with the mouse
  HWND Focus() const;                                  // the editor's focused control

  // Boxes. WaitBox waits for a message box or the input box owned by the editor.
  std::optional<Box> WaitBox(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  void Press(const Box& box, int buttonId);     // presses a button of the box, waits until it closes
  std::string InputText(const Box& box) const;  // the input box's edit text
  void SetInputText(const Box& box, const std::string& text);

  // The process.
  bool WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool Running() const;
};
