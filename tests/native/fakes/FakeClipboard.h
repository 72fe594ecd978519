#pragma once

#include <optional>
#include <string>

#include "ui/Clipboard.h"

// A clipboard that holds one text, or that another program holds so that it cannot be opened.
class FakeClipboard : public Clipboard {
 public:
  std::optional<std::string> Text() override {
    if (held) return std::nullopt;
    return text;
  }
  bool SetText(std::string_view value) override {
    if (held) return false;
    text = std::string(value);
    return true;
  }

  std::string text;
  bool held = false;
};
