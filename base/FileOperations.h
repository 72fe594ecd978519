#pragma once

#include <string_view>

// What came of creating a file at a path where nothing may be yet.
enum class Creation {
  Created,
  Taken,        // a file or folder is there already; it was neither opened for writing nor replaced
  PathTooLong,  // the path passes the length that the system's file and profile functions take
  Failed,       // the folder cannot be written
};

// The few file operations that let a file be read safely and rewritten whole. Paths are UTF-8.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  // Whether anything is at the path.
  virtual bool Exists(std::string_view path) = 0;
  // Whether the file exists but cannot be opened for reading: held by another program that shares it
  // with no reader, or not open to this user. The profile functions read such a file as missing.
  virtual bool Unreadable(std::string_view path) = 0;
  // Creates an empty file at the path in one step, only when nothing is there yet.
  virtual Creation CreateNew(std::string_view path) = 0;
  // Copies the file at `from` to `to`, replacing a file there. False when it could not.
  virtual bool Copy(std::string_view from, std::string_view to) = 0;
  // Puts what the system still holds of the file's contents on the disk. False when it could not.
  virtual bool Flush(std::string_view path) = 0;
  // Moves the file at `from` to `to` in one step, replacing the file there, and returns once the move is
  // on the disk. False when it could not; then both stay as they were.
  virtual bool MoveOver(std::string_view from, std::string_view to) = 0;
  // Moves the file at `from` to `to` in one step where nothing is at `to`, and returns once the move is
  // on the disk: Created. Taken when something is there, which stays as it is; Failed when the move
  // could not be made. Both stay as they were unless it was Created.
  virtual Creation MoveToNew(std::string_view from, std::string_view to) = 0;
  // Removes the file at the path, read-only or not.
  virtual void Remove(std::string_view path) = 0;
};
