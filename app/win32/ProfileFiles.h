#pragma once

#include "templates/ProfileFunctions.h"

// The Windows profile-file functions. Texts go to the file in the ANSI code page;
// the wide functions stand in only for a path that the ANSI code page cannot hold, and they keep the
// file in that format.
class ProfileFiles : public ProfileFunctions {
 public:
  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultText,
                      std::string buffer, std::string_view path) override;
  bool WriteKey(std::string_view section, std::string_view key, std::string_view value,
                std::string_view path) override;
  std::vector<std::string> KeyNames(std::string_view section, std::string_view path) override;
};
