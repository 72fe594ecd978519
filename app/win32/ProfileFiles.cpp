#include "app/win32/ProfileFiles.h"

#include <windows.h>

#include <vector>

#include "app/win32/WideText.h"

namespace {

std::wstring FromAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
  std::wstring wide(size, L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), size);
  return wide;
}

// `lost` tells whether a character had no exact counterpart in the ANSI code page.
std::string ToAnsi(std::wstring_view text, bool& lost) {
  lost = false;
  if (text.empty()) return {};
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), int(text.size()), nullptr,
                                       0, nullptr, &usedDefault);
  std::string ansi(size, '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), int(text.size()), ansi.data(), size, nullptr,
                      nullptr);
  lost = usedDefault != FALSE;
  return ansi;
}

// A text for the ANSI functions; characters the code page cannot hold do not survive.
std::string AnsiOf(std::string_view utf8) {
  bool lost = false;
  return ToAnsi(Wide(utf8), lost);
}

// A profile-file path, and whether the ANSI functions can reach it.
struct ProfilePath {
  explicit ProfilePath(std::string_view utf8) : wide(Wide(utf8)) {
    bool lost = false;
    ansi = ToAnsi(wide, lost);
    narrowHolds = !lost && FromAnsi(ansi) == wide;
  }
  std::wstring wide;
  std::string ansi;
  bool narrowHolds = false;
};

}  // namespace

std::string ProfileFiles::ReadKey(std::string_view section, std::string_view key,
                                  std::string_view defaultText, std::string buffer, std::string_view path) {
  const ProfilePath file(path);
  if (file.narrowHolds) {
    std::string ansiBuffer = AnsiOf(buffer);
    if (ansiBuffer.empty()) return buffer;
    GetPrivateProfileStringA(AnsiOf(section).c_str(), AnsiOf(key).c_str(), AnsiOf(defaultText).c_str(),
                             ansiBuffer.data(), DWORD(ansiBuffer.size()), file.ansi.c_str());
    return Utf8(FromAnsi(ansiBuffer));
  }
  std::wstring wideBuffer = Wide(buffer);
  if (wideBuffer.empty()) return buffer;
  GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(defaultText).c_str(),
                           wideBuffer.data(), DWORD(wideBuffer.size()), file.wide.c_str());
  return Utf8(wideBuffer);
}

bool ProfileFiles::WriteKey(std::string_view section, std::string_view key, std::string_view value,
                            std::string_view path) {
  const ProfilePath file(path);
  if (file.narrowHolds)
    return WritePrivateProfileStringA(AnsiOf(section).c_str(), AnsiOf(key).c_str(), AnsiOf(value).c_str(),
                                      file.ansi.c_str()) != 0;
  return WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                                    file.wide.c_str()) != 0;
}

// Listed by the wide function for every path: the file is read the same way, the names come back the
// same, and a path that the ANSI code page cannot hold works too.
std::vector<std::string> ProfileFiles::KeyNames(std::string_view section, std::string_view path) {
  const std::wstring file = Wide(path);
  const std::wstring wanted = Wide(section);
  // The names come as a list of NUL-ended texts; a list cut short by the buffer fills it up to size - 2.
  std::vector<wchar_t> names(4096);
  for (;;) {
    const DWORD copied = GetPrivateProfileStringW(wanted.c_str(), nullptr, L"", names.data(),
                                                  DWORD(names.size()), file.c_str());
    if (copied < names.size() - 2) break;
    names.resize(names.size() * 2);
  }
  std::vector<std::string> keys;
  for (const wchar_t* name = names.data(); *name; name += wcslen(name) + 1) keys.push_back(Utf8(name));
  return keys;
}
