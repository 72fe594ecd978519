#include "app/WholeFile.h"

#include <windows.h>

namespace {

// Copy names tried before giving up: each taken one was made by another program or an earlier run.
constexpr int CopyNameTries = 100;

// A name in use is never reused: CREATE_NEW fails on it, and the next number is tried.
HANDLE ClaimCopy(const std::wstring& path, std::wstring& copy) {
  const DWORD start = GetTickCount() ^ GetCurrentProcessId();
  for (int k = 0; k < CopyNameTries; ++k) {
    copy = path + L"." + std::to_wstring((start + DWORD(k)) % 100000) + L".tmp";
    HANDLE file =
        CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  std::wstring copy;
  HANDLE file = ClaimCopy(path, copy);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool complete = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                        written == bytes.size() && FlushFileBuffers(file);
  CloseHandle(file);
  if (complete && MoveFileExW(copy.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileW(copy.c_str());
  return false;
}
