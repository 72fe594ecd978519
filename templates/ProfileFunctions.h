#pragma once

#include <optional>
#include <string>
#include <string_view>

// The platform's profile-file functions, as ZuvOzuIni needs them. Texts are UTF-8.
class ProfileFunctions {
 public:
  virtual ~ProfileFunctions() = default;

  // GetPrivateProfileString: reads into a buffer that starts as `buffer` and has its size: the key's value,
  // or defaultText when file, section or key is missing, cut to size - 1 bytes and followed by one NUL; the
  // rest of the buffer stays as it was. Returns the whole buffer.
  virtual std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultText,
                              std::string buffer, std::string_view path) = 0;
  // WritePrivateProfileString: sets key = value; no value deletes the key, no key deletes the section. False
  // when the file could not be written.
  virtual bool WriteKey(std::string_view section, std::optional<std::string_view> key,
                        std::optional<std::string_view> value, std::string_view path) = 0;
  // Whether the file holds the section (names compare without regard to case).
  virtual bool HasSection(std::string_view section, std::string_view path) = 0;
  // Whether the file exists but cannot be opened for reading: held by another program that shares it
  // with no reader, or not open to this user. The profile functions read such a file as missing.
  virtual bool Unreadable(std::string_view path) = 0;
};
