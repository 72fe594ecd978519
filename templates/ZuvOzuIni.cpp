#include "templates/ZuvOzuIni.h"

#include <algorithm>

namespace {

// The profile function fills the buffer from its start and leaves the rest of these spaces in place.
constexpr std::size_t ValueBufferSize = 1024;
constexpr char BufferFill = ' ';

// The copies that a save of several keys writes lie beside the file, so that moving one over the file
// is one step on the same disk. They are named after the file, "~00" to "~99" in place of its extension:
// no longer than the file's name, so a copy's path fits wherever the file's path does.
constexpr int CopyNames = 100;

std::string CopyPath(const std::string& path, int number) {
  const std::size_t name = path.find_last_of("\\/") + 1;
  const std::size_t dot = path.find_last_of('.');
  const std::string stem = dot != std::string::npos && dot >= name ? path.substr(0, dot + 1) : path + '.';
  return stem + (number < 10 ? "~0" : "~") + std::to_string(number);
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BufferFill);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BufferFill) - first + 1);
}

// The file's copy with the keys set in it. Without a file the copy stays empty until the first write.
bool WriteCopy(ProfileFunctions& profile, const std::string& path, const std::string& copy,
               std::string_view section, const std::vector<IniKey>& keys) {
  if (profile.Exists(path) && !profile.Copy(path, copy)) return false;
  for (const IniKey& key : keys)
    if (!profile.WriteKey(section, key.name, key.value, copy)) return false;
  return true;
}

// Until the move the file is not touched at all, and the move either puts the whole new file, already on
// the disk, in its place or fails and leaves it as it was. The copy is this save's own, so it goes when
// the save fails.
IniWriteResult WriteThroughCopy(ProfileFunctions& profile, const std::string& path, const std::string& copy,
                                std::string_view section, const std::vector<IniKey>& keys) {
  if (WriteCopy(profile, path, copy, section, keys) && profile.Flush(copy) && profile.MoveOver(copy, path))
    return IniWriteResult::Written;
  profile.Remove(copy);
  return IniWriteResult::NotWritten;
}

}  // namespace

// The copy's name is claimed by creating it where nothing is. A name that something holds is passed by
// and what holds it left alone: another editor's copy, a file or folder of the player's, and a copy left
// by a save that was cut off, which nothing tells apart from one that another editor is writing.
IniWriteResult ZuvOzuIni::WriteIniKeys(std::string_view strSection, const std::vector<IniKey>& keys) {
  for (int number = 0; number < CopyNames; ++number) {
    const std::string copy = CopyPath(IniPath, number);
    switch (profile_.CreateNew(copy)) {
      case Creation::Created:
        return WriteThroughCopy(profile_, IniPath, copy, strSection, keys);
      case Creation::Taken:
        continue;
      case Creation::PathTooLong:
        return IniWriteResult::PathTooLong;
      case Creation::Failed:
        return IniWriteResult::NotWritten;
    }
  }
  return IniWriteResult::NoCopyName;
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
