#include "app/win32/WideText.h"

#include "base/TextCoding.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 code units");

std::wstring Wide(std::string_view utf8) {
  const std::u16string utf16 = Utf16(utf8);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string Utf8(std::wstring_view wide) { return Utf8(std::u16string(wide.begin(), wide.end())); }

std::wstring WideWindowText(HWND window) {
  // The length asked for first may be more than the text, never less: what is copied is the text.
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), int(text.size())));
  return text;
}
