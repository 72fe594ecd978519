#include "app/win32/Win32Clipboard.h"

#include <cstring>
#include <string>

#include "app/win32/WideText.h"

namespace {

// The clipboard open for the length of a scope. Another program may hold it for a moment, as a chat
// program does while it copies: the open is tried again for a while.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) {
    constexpr int Tries = 10;
    constexpr DWORD PauseMilliseconds = 20;
    for (int tried = 1;; ++tried) {
      open_ = OpenClipboard(owner) != FALSE;
      if (open_ || tried == Tries) break;
      Sleep(PauseMilliseconds);
    }
  }
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  bool Open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

std::optional<std::string> Win32Clipboard::Text() {
  const OpenedClipboard clipboard(owner_);
  if (!clipboard.Open()) return std::nullopt;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::string();
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (!text) return std::string();
  // The text ends at its NUL, or at the end of its memory should a program have left that out.
  const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
  std::size_t length = 0;
  while (length < room && text[length]) ++length;
  std::string utf8 = Utf8(std::wstring_view(text, length));
  GlobalUnlock(data);
  return utf8;
}

bool Win32Clipboard::SetText(std::string_view text) {
  const std::wstring wide = Wide(text);
  const OpenedClipboard clipboard(owner_);
  if (!clipboard.Open() || !EmptyClipboard()) return false;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (!memory) return false;
  if (void* copy = GlobalLock(memory)) {
    std::memcpy(copy, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    // Once it is set, the memory is the clipboard's.
    if (SetClipboardData(CF_UNICODETEXT, memory)) return true;
  }
  GlobalFree(memory);
  return false;
}
