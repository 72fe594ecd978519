#pragma once

#include <windows.h>

#include "resources/resource.h"
#include "ui/Dialogs.h"

// Control identifiers of the input box, for the window and for whatever drives it from outside.
inline constexpr int InputBoxPromptId = IDC_INPUT_PROMPT;
inline constexpr int InputBoxEditId = IDC_INPUT_EDIT;

// Where the boxes stand: the main window's as its layout says (the input box at the owner's left edge,
// 500 twips below its top, the message boxes where the system puts them), those of the program's other
// windows centred over them.
enum class BoxPlace { AsTheMainWindowsLayoutSays, CentredOverTheOwner };

// Message boxes and the input box, owned by a window once it is given.
class Win32Dialogs : public Dialogs {
 public:
  void SetOwner(HWND owner, BoxPlace place = BoxPlace::AsTheMainWindowsLayoutSays) {
    owner_ = owner;
    place_ = place;
  }

  bool MsgBox(std::string_view text, MessageStyle style, std::string_view title = AppTitle) override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view caption,
                                      std::string_view defaultText) override;
  // An error box: what failed, then the system's own text for `error`.
  void ShowFailure(std::string_view what, DWORD error);

 private:
  HWND owner_ = nullptr;
  BoxPlace place_ = BoxPlace::AsTheMainWindowsLayoutSays;
};
