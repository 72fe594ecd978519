#pragma once

#include <windows.h>

#include "ui/Clipboard.h"

// The system's clipboard, as Unicode text (CF_UNICODETEXT), opened by the main window once it is given.
class Win32Clipboard : public Clipboard {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }

  std::optional<std::string> Text() override;
  bool SetText(std::string_view text) override;

 private:
  HWND owner_ = nullptr;
};
