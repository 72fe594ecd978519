#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system's clipboard, as the window's user copies and pastes through it. Texts are UTF-8, kept on
// the clipboard as Unicode text so that Chinese survives whatever the code page.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // The clipboard's text: empty when it holds none; nothing when it cannot be opened, as while another
  // program holds it.
  virtual std::optional<std::string> Text() = 0;
  // Puts the text on the clipboard in place of what it held; false when it could not.
  virtual bool SetText(std::string_view text) = 0;
};
