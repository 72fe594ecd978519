#pragma once

#include <windows.h>

#include "resources/resource.h"
#include "ui/Dialogs.h"

// Control identifiers of the input box, for the window and for whatever drives it from outside.
inline constexpr int InputBoxPromptId = IDC_INPUT_PROMPT;
inline constexpr int InputBoxEditId = IDC_INPUT_EDIT;

// Message boxes and the input box, owned by the main window once it is given.
class Win32Dialogs : public Dialogs {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }

  bool MsgBox(std::string_view text, MessageStyle style, std::string_view title = AppTitle) override;
  std::string InputBox(std::string_view prompt, std::string_view caption,
                       std::string_view defaultText) override;
  // An error box: what failed, then the system's own text for `error`.
  void ShowFailure(std::string_view what, DWORD error);

 private:
  HWND owner_ = nullptr;
};
