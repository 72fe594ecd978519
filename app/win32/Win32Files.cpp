#include "app/win32/Win32Files.h"

#include <windows.h>

#include "app/win32/WideText.h"
#include "app/win32/Win32Handles.h"

namespace {

// A file that another program has open for a moment (another editor copying it for a save of its own, a
// virus scanner) cannot be moved or replaced meanwhile, so a refused move is tried again for a while.
// The move's error when it gives up, 0 once it is made.
DWORD Move(std::string_view from, std::string_view to, DWORD flags) {
  constexpr int Tries = 25;
  constexpr DWORD PauseMilliseconds = 20;
  const std::wstring source = Wide(from);
  const std::wstring target = Wide(to);
  for (int tried = 1;; ++tried) {
    if (MoveFileExW(source.c_str(), target.c_str(), flags | MOVEFILE_WRITE_THROUGH)) return 0;
    const DWORD error = GetLastError();
    if (tried == Tries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) return error;
    Sleep(PauseMilliseconds);
  }
}

}  // namespace

// Opened as a reader that lets every other program go on with the file: only a holder that shares it
// with no reader, or missing rights, stop the open.
bool Win32Files::Unreadable(std::string_view path) {
  const UniqueFile file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Valid()) return false;
  const DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool Win32Files::Exists(std::string_view path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A path of MAX_PATH characters or more is refused before anything is tried: the file functions take no
// such path, and the profile functions may even report a write to it that never reached the disk.
Creation Win32Files::CreateNew(std::string_view path) {
  const std::wstring file = Wide(path);
  if (file.size() >= MAX_PATH) return Creation::PathTooLong;
  const UniqueFile created(
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (created.Valid()) return Creation::Created;
  return Exists(path) ? Creation::Taken : Creation::Failed;
}

bool Win32Files::Copy(std::string_view from, std::string_view to) {
  return CopyFileW(Wide(from).c_str(), Wide(to).c_str(), FALSE) != 0;
}

// The profile functions close the file after each write; the flush of any handle opened for writing puts
// all that the system holds of the file on the disk.
bool Win32Files::Flush(std::string_view path) {
  const UniqueFile file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.Valid() && FlushFileBuffers(file) != 0;
}

// On one disk the move only renames: the file at `to` is replaced by the other in one step.
bool Win32Files::MoveOver(std::string_view from, std::string_view to) {
  return Move(from, to, MOVEFILE_REPLACE_EXISTING) == 0;
}

// Without MOVEFILE_REPLACE_EXISTING the system refuses the move, in the same step, when the name is taken.
Creation Win32Files::MoveToNew(std::string_view from, std::string_view to) {
  switch (Move(from, to, 0)) {
    case 0:
      return Creation::Created;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return Creation::Taken;
  }
  return Creation::Failed;
}

// A copy of a read-only file is read-only too, and DeleteFile leaves such a file in place.
void Win32Files::Remove(std::string_view path) {
  const std::wstring file = Wide(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  DeleteFileW(file.c_str());
}

bool Win32Files::Write(std::string_view path, std::string_view bytes) {
  const UniqueFile file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file.Valid() && WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

std::optional<std::string> Win32Files::Read(std::string_view path, std::size_t limit) {
  const UniqueFile file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file.Valid() || !GetFileSizeEx(file, &size) || std::uint64_t(size.QuadPart) > limit)
    return std::nullopt;
  std::string bytes(std::size_t(size.QuadPart), '\0');
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr) || read != bytes.size())
    return std::nullopt;
  return bytes;
}
