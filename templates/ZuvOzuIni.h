#pragma once

#include <string>
#include <string_view>

#include "templates/ProfileFunctions.h"

// Reads and writes single keys of one INI file; every call goes straight to the file. The writing
// members return false when the file could not be written.
class ZuvOzuIni {
 public:
  explicit ZuvOzuIni(ProfileFunctions& profile) : profile_(profile) {}

  bool WriteIniKey(std::string_view strSection, std::string_view strKey, std::string_view strValue);
  // The key's value without blanks in front, or the empty text when the file, the section or the key
  // is missing.
  std::string GetIniKey(std::string_view strSection, std::string_view strKey);
  void INIFileName(std::string_view New_IniPath);
  std::string INIFileName() const;
  bool DelIniKey(std::string_view SectionName, std::string_view KeyWord);
  bool DelIniSec(std::string_view SectionName);
  // Whether the file exists and holds the section.
  bool HasIniSec(std::string_view SectionName);
  // Whether the file exists but cannot be read.
  bool IniUnreadable();

 private:
  ProfileFunctions& profile_;
  std::string IniPath;
};
