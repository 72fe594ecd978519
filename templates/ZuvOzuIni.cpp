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

bool ZuvOzuIni::WriteIniKey(std::string_view strSection, std::string_view strKey, std::string_view strValue) {
  return profile_.WriteKey(strSection, strKey, strValue, IniPath);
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

std::string ZuvOzuIni::INIFileName() const { return IniPath; }

bool ZuvOzuIni::DelIniKey(std::string_view SectionName, std::string_view KeyWord) {
  return profile_.WriteKey(SectionName, KeyWord, std::nullopt, IniPath);
}

bool ZuvOzuIni::DelIniSec(std::string_view SectionName) {
  return profile_.WriteKey(SectionName, std::nullopt, "", IniPath);
}

bool ZuvOzuIni::HasIniSec(std::string_view SectionName) { return profile_.HasSection(SectionName, IniPath); }

bool ZuvOzuIni::IniUnreadable() { return profile_.Unreadable(IniPath); }
