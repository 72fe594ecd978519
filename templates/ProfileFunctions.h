#pragma once

#include <string>
#include <string_view>
#include <vector>

// What came of creating a file at a path where nothing may be yet.
enum class Creation {
  Created,
  Taken,        // a file or folder is there already; it was neither opened for writing nor replaced
  PathTooLong,  // the path passes the length that the system's file and profile functions take
  Failed,       // the folder cannot be written
};

// The platform's profile-file functions, and the few file operations that let a file be rewritten
// whole, as ZuvOzuIni needs them. Texts are UTF-8.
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
  // Whether the file exists but cannot be opened for reading: held by another program that shares it
  // with no reader, or not open to this user. The profile functions read such a file as missing.
  virtual bool Unreadable(std::string_view path) = 0;

  // Whether anything is at the path.
  virtual bool Exists(std::string_view path) = 0;
  // Creates an empty file at the path in one step, only when nothing is there yet.
  virtual Creation CreateNew(std::string_view path) = 0;
  // Copies the file at `from` to `to`, replacing a file there. False when it could not.
  virtual bool Copy(std::string_view from, std::string_view to) = 0;
  // Puts what the system still holds of the file's contents on the disk. False when it could not.
  virtual bool Flush(std::string_view path) = 0;
  // Moves the file at `from` to `to` in one step, replacing the file there, and returns once the move is
  // on the disk. False when it could not; then both stay as they were.
  virtual bool MoveOver(std::string_view from, std::string_view to) = 0;
  // Removes the file at the path, read-only or not.
  virtual void Remove(std::string_view path) = 0;
};
