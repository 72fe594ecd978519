#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/Dialogs.h"

// Boxes that answer at once: every message box is closed with its first button as soon as it opens,
// and remembered, so that a benchmark can tell that a handler ended the way it should.
class QuietDialogs : public Dialogs {
 public:
  bool MsgBox(std::string_view text, MessageStyle, std::string_view title = AppTitle) override {
    lastText = text;
    lastTitle = title;
    return true;
  }
  std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }

  std::string lastText;
  std::string lastTitle;
};
