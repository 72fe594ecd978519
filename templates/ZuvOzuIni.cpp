#include "templates/ZuvOzuIni.h"

#include <algorithm>

#include "templates/FileCopies.h"

namespace {

// The profile function fills the buffer from its start and leaves the rest of these spaces in place.
constexpr std::size_t ValueBufferSize = 1024;
constexpr char BufferFill = ' ';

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

// The keys go into a copy of the file claimed beside it, as FileCopies.h tells.
IniWriteResult ZuvOzuIni::WriteIniKeys(std::string_view strSection, const std::vector<IniKey>& keys) {
  const ClaimedCopy copy = ClaimCopy(profile_, IniPath);
  switch (copy.outcome) {
    case Creation::Created:
      return WriteThroughCopy(profile_, IniPath, copy.path, strSection, keys);
    case Creation::Taken:
      return IniWriteResult::NoCopyName;
    case Creation::PathTooLong:
      return IniWriteResult::PathTooLong;
    case Creation::Failed:
      break;
  }
  return IniWriteResult::NotWritten;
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
