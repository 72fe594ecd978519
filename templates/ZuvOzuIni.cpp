#include "templates/ZuvOzuIni.h"

#include <algorithm>

namespace {

// The profile function fills the buffer from its start and leaves the rest of these spaces in place.
constexpr std::size_t ValueBufferSize = 1024;
constexpr char BufferFill = ' ';

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BufferFill);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BufferFill) - first + 1);
}

}  // namespace

// Without a file the copy stays empty until the first key is written into it.
Replacement ZuvOzuIni::WriteIniKeys(std::string_view strSection, const std::vector<IniKey>& keys) {
  return ReplaceWhole(files_, IniPath, [&](const std::string& copy) {
    if (files_.Exists(IniPath) && !files_.Copy(IniPath, copy)) return false;
    for (const IniKey& key : keys)
      if (!profile_.WriteKey(strSection, key.name, key.value, copy)) return false;
    return true;
  });
}

// The buffer's spaces behind the value's NUL are trimmed first, then the NUL goes: so blanks in front of
// the value are dropped and blanks at its end stay.
std::string ZuvOzuIni::GetIniKey(std::string_view strSection, std::string_view strKey) {
  const std::string buffer =
      profile_.ReadKey(strSection, strKey, "", std::string(ValueBufferSize, BufferFill), IniPath);
  std::string value(TrimSpaces(buffer));
  value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
  return value;
}

void ZuvOzuIni::INIFileName(std::string_view New_IniPath) { IniPath = New_IniPath; }

std::vector<std::string> ZuvOzuIni::IniKeyNames(std::string_view SectionName) {
  return profile_.KeyNames(SectionName, IniPath);
}

bool ZuvOzuIni::IniUnreadable() { return files_.Unreadable(IniPath); }
