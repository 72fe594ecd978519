#include "templates/ZuvOzuIni.h"

#include <algorithm>

namespace {

// The profile function fills the buffer from its start and leaves the rest of these spaces in place.
constexpr std::size_t ValueBufferSize = 1024;
constexpr char BufferFill = ' ';

// The copy that a save of several keys writes, beside the file so that moving it over the file is one
// step on the same disk.
constexpr std::string_view CopySuffix = ".tmp";

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BufferFill);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BufferFill) - first + 1);
}

// The file's copy with the keys set in it. Without a file there is no copy either: the first write
// creates it.
bool WriteCopy(ProfileFunctions& profile, const std::string& path, const std::string& copy,
               std::string_view section, const std::vector<IniKey>& keys) {
  if (profile.Exists(path) && !profile.Copy(path, copy)) return false;
  for (const IniKey& key : keys)
    if (!profile.WriteKey(section, key.name, key.value, copy)) return false;
  return true;
}

}  // namespace

// The keys go into a copy of the file beside it, which then takes the file's place in one move: until
// that move the file is not touched at all, and the move either puts the whole new file in its place or
// fails and leaves it as it was. A copy left by a save that was cut off is removed first, so that its
// keys never get into a save.
bool ZuvOzuIni::WriteIniKeys(std::string_view strSection, const std::vector<IniKey>& keys) {
  const std::string copy = IniPath + std::string(CopySuffix);
  if (!profile_.Remove(copy)) return false;
  if (WriteCopy(profile_, IniPath, copy, strSection, keys) && profile_.MoveOver(copy, IniPath)) return true;
  profile_.Remove(copy);
  return false;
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

bool ZuvOzuIni::IniUnreadable() { return profile_.Unreadable(IniPath); }
