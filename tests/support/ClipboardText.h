#pragma once

#include <optional>
#include <string>

// The system's clipboard as a test sees it from its own process, which shares it with the editor.

// The clipboard's Unicode text in UTF-8; nothing when it cannot be opened or holds no text.
std::optional<std::string> ClipboardText();
// Puts the text on the clipboard as Unicode text in place of what it held; false when it could not.
bool PutOnClipboard(const std::string& text);
