#include "app/ProfileFiles.h"

#include <windows.h>

#include <vector>

#include "app/WideText.h"
#include "templates/FileCopies.h"

namespace {

std::wstring FromAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
  std::wstring wide(size, L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), size);
  return wide;
}

// `lost` tells whether a character had no exact counterpart in the ANSI code page.
std::string ToAnsi(std::wstring_view text, bool& lost) {
  lost = false;
  if (text.empty()) return {};
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), int(text.size()), nullptr,
                                       0, nullptr, &usedDefault);
  std::string ansi(size, '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), int(text.size()), ansi.data(), size, nullptr,
                      nullptr);
  lost = usedDefault != FALSE;
  return ansi;
}

// A text for the ANSI functions; characters the code page cannot hold do not survive.
std::string AnsiOf(std::string_view utf8) {
  bool lost = false;
  return ToAnsi(Wide(utf8), lost);
}

// A profile-file path, and whether the ANSI functions can reach it.
struct ProfilePath {
  explicit ProfilePath(std::string_view utf8) : wide(Wide(utf8)) {
    bool lost = false;
    ansi = ToAnsi(wide, lost);
    narrowHolds = !lost && FromAnsi(ansi) == wide;
  }
  std::wstring wide;
  std::string ansi;
  bool narrowHolds = false;
};

// A file handle, closed when the scope ends.
class OpenedFile {
 public:
  explicit OpenedFile(HANDLE handle) : handle_(handle) {}
  ~OpenedFile() {
    if (Opened()) CloseHandle(handle_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  bool Opened() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

std::string ProfileFiles::ReadKey(std::string_view section, std::string_view key,
                                  std::string_view defaultText, std::string buffer, std::string_view path) {
  const ProfilePath file(path);
  if (file.narrowHolds) {
    std::string ansiBuffer = AnsiOf(buffer);
    if (ansiBuffer.empty()) return buffer;
    GetPrivateProfileStringA(AnsiOf(section).c_str(), AnsiOf(key).c_str(), AnsiOf(defaultText).c_str(),
                             ansiBuffer.data(), DWORD(ansiBuffer.size()), file.ansi.c_str());
    return Utf8(FromAnsi(ansiBuffer));
  }
  std::wstring wideBuffer = Wide(buffer);
  if (wideBuffer.empty()) return buffer;
  GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(defaultText).c_str(),
                           wideBuffer.data(), DWORD(wideBuffer.size()), file.wide.c_str());
  return Utf8(wideBuffer);
}

bool ProfileFiles::WriteKey(std::string_view section, std::string_view key, std::string_view value,
                            std::string_view path) {
  const ProfilePath file(path);
  if (file.narrowHolds)
    return WritePrivateProfileStringA(AnsiOf(section).c_str(), AnsiOf(key).c_str(), AnsiOf(value).c_str(),
                                      file.ansi.c_str()) != 0;
  return WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                                    file.wide.c_str()) != 0;
}

// Listed by the wide function for every path: the file is read the same way, the names come back the
// same, and a path that the ANSI code page cannot hold works too.
std::vector<std::string> ProfileFiles::KeyNames(std::string_view section, std::string_view path) {
  const std::wstring file = Wide(path);
  const std::wstring wanted = Wide(section);
  // The names come as a list of NUL-ended texts; a list cut short by the buffer fills it up to size - 2.
  std::vector<wchar_t> names(4096);
  for (;;) {
    const DWORD copied = GetPrivateProfileStringW(wanted.c_str(), nullptr, L"", names.data(),
                                                  DWORD(names.size()), file.c_str());
    if (copied < names.size() - 2) break;
    names.resize(names.size() * 2);
  }
  std::vector<std::string> keys;
  for (const wchar_t* name = names.data(); *name; name += wcslen(name) + 1) keys.push_back(Utf8(name));
  return keys;
}

// Opened as a reader that lets every other program go on with the file: only a holder that shares it
// with no reader, or missing rights, stop the open.
bool ProfileFiles::Unreadable(std::string_view path) {
  const OpenedFile file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Opened()) return false;
  const DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool ProfileFiles::Exists(std::string_view path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A path of MAX_PATH characters or more is refused before anything is tried: the file functions take no
// such path, and the profile functions may even report a write to it that never reached the disk.
Creation ProfileFiles::CreateNew(std::string_view path) {
  const std::wstring file = Wide(path);
  if (file.size() >= MAX_PATH) return Creation::PathTooLong;
  const OpenedFile created(
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (created.Opened()) return Creation::Created;
  return Exists(path) ? Creation::Taken : Creation::Failed;
}

bool ProfileFiles::Copy(std::string_view from, std::string_view to) {
  return CopyFileW(Wide(from).c_str(), Wide(to).c_str(), FALSE) != 0;
}

// The profile functions close the file after each write; the flush of any handle opened for writing puts
// all that the system holds of the file on the disk.
bool ProfileFiles::Flush(std::string_view path) {
  const OpenedFile file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.Opened() && FlushFileBuffers(file.Handle()) != 0;
}

// On one disk the move only renames: the file at `to` is replaced by the other in one step. A file that
// another program has open for a moment (another editor copying it for a save of its own, a virus
// scanner) cannot be replaced meanwhile, so a refused move is tried again for a while.
bool ProfileFiles::MoveOver(std::string_view from, std::string_view to) {
  constexpr int Tries = 25;
  constexpr DWORD PauseMilliseconds = 20;
  const std::wstring source = Wide(from);
  const std::wstring target = Wide(to);
  for (int tried = 1;; ++tried) {
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD error = GetLastError();
    if (tried == Tries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) return false;
    Sleep(PauseMilliseconds);
  }
}

// A copy of a read-only file is read-only too, and DeleteFile leaves such a file in place.
void ProfileFiles::Remove(std::string_view path) {
  const std::wstring file = Wide(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  DeleteFileW(file.c_str());
}

bool ProfileFiles::ReplaceWhole(std::string_view path, std::string_view bytes) {
  const ClaimedCopy copy = ClaimCopy(*this, path);
  if (copy.outcome != Creation::Created) return false;
  bool complete = false;
  {
    const OpenedFile file(CreateFileW(Wide(copy.path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    complete = file.Opened() &&
               WriteFile(file.Handle(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
               written == bytes.size() && FlushFileBuffers(file.Handle());
  }
  if (complete && MoveOver(copy.path, path)) return true;
  Remove(copy.path);
  return false;
}
