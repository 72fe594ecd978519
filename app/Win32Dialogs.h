#pragma once

#include <windows.h>

#include "ui/Dialogs.h"

// Message boxes and the input box, owned by the main window whose handle `owner` holds when they show.
class Win32Dialogs : public Dialogs {
 public:
  explicit Win32Dialogs(const HWND& owner) : owner_(owner) {}

  bool MsgBox(std::string_view text, MessageStyle style, std::string_view title = AppTitle) override;
  std::string InputBox(std::string_view prompt, std::string_view caption,
                       std::string_view defaultText) override;

 private:
  const HWND& owner_;
};
