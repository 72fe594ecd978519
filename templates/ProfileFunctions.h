#pragma once

#include <string>
#include <string_view>
#include <vector>

// The platform's profile-file functions, as ZuvOzuIni needs them. Texts are UTF-8.
class ProfileFunctions {
 public:
  virtual ~ProfileFunctions() = default;

  // GetPrivateProfileString: reads into a buffer that starts as `buffer` and has its size: the key's value,
  // or defaultText when file, section or key is missing, cut to size - 1 bytes and followed by one NUL; the
  // rest of the buffer stays as it was. Returns the whole buffer.
  virtual std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultText,
                              std::string buffer, std::string_view path) = 0;
  // WritePrivateProfileString: sets key = value, creating the file and the section when missing. False when
  // the file could not be written.
  virtual bool WriteKey(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view path) = 0;
  // GetPrivateProfileString without a key: the names of the section's keys in the file's order, a name
  // written twice listed twice; none when the file or the section is missing (section names compare
  // without regard to case).
  virtual std::vector<std::string> KeyNames(std::string_view section, std::string_view path) = 0;
};
