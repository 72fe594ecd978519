#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/FileCopies.h"
#include "base/FileOperations.h"
#include "templates/ProfileFunctions.h"

// One key of a section and its value.
struct IniKey {
  std::string name;
  std::string value;
};

// Reads and writes the keys of one INI file; every call goes straight to the file.
class ZuvOzuIni {
 public:
  ZuvOzuIni(ProfileFunctions& profile, FileOperations& files) : profile_(profile), files_(files) {}

  // Sets every key of `keys` in the section: all of them, through a copy of the file (FileCopies.h), or
  // none and the file left as it was.
  Replacement WriteIniKeys(std::string_view strSection, const std::vector<IniKey>& keys);
  // The key's value without blanks in front, or the empty text when the file, the section or the key
  // is missing.
  std::string GetIniKey(std::string_view strSection, std::string_view strKey);
  void INIFileName(std::string_view New_IniPath);
  // The names of the section's keys in the file's order; none when the file or the section is missing.
  std::vector<std::string> IniKeyNames(std::string_view SectionName);
  // Whether the file exists but cannot be read.
  bool IniUnreadable();

 private:
  ProfileFunctions& profile_;
  FileOperations& files_;
  std::string IniPath;
};
