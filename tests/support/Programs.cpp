/*
 * Gives the tests their Win32 groundwork: locating the programs, temporary folders, child
 * processes, whole-file reads and writes, and the search for a process's window. TempFolder and
 * ChildProcess own what they create and release it when destroyed, and their constructors throw on
 * failure, while the file functions and the window search report it by what they return. A child
 * that uses a TempFolder has to end before the folder goes, because files still held open may
 * resist deletion.
 */
#include "support/Programs.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "app/win32/WideText.h"

std::wstring ProgramFolder() {
  if (const char* bin = std::getenv("VEXMORA_BIN"); bin && *bin) {
    // Wine lends its own conversion; on Windows the variable holds a drive path already.
    using ToDos = WCHAR*(CDECL*)(const char*);
    // Only Wine's kernel32 exports this function; on Windows the pointer is null and the variable
    // is used as it stands.
    const auto toDos = reinterpret_cast<ToDos>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));
    if (bin[0] == '/' && toDos) {
      if (WCHAR* dos = toDos(bin)) {
        std::wstring path = dos;
        // The converted path lies on the process heap and is the caller's to free, hence the copy
        // before it.
        HeapFree(GetProcessHeap(), 0, dos);
        return path;
      }
    }
    return Wide(bin);
  }
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));
  // Cuts before the last separator: "C:\bin\tests.exe" gives "C:\bin", so callers add their own
  // backslash.
  return self.substr(0, self.find_last_of(L"\\/"));
}

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

TempFolder::TempFolder() {
  static std::atomic<int> counter;
  WCHAR temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // The process id keeps test programs that run side by side apart, the counter the folders of one
  // program, and the tick count a folder left by an earlier process with the same id.
  // GetTempPathW's result already ends in a backslash.
  path_ = std::wstring(temp) + L"vexmora-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter) + L"-" + std::to_wstring(GetTickCount());
  if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("cannot create " + Utf8(path_));
}

TempFolder::~TempFolder() {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(File(L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Only files directly in the folder are deleted. RemoveDirectoryW takes an empty folder
      // only, so one with a subfolder stays.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW(File(found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    // An open search handle would keep the folder from being removed.
    FindClose(search);
  }
  RemoveDirectoryW(path_.c_str());
}

ChildProcess::ChildProcess(const std::wstring& program, const std::wstring& arguments,
                           const std::wstring& directory, const std::wstring& stderrFile) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  HANDLE errors = nullptr;
  if (!stderrFile.empty()) {
    // TRUE makes the file handle inheritable, without which the child could not write to it.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    errors = CreateFileW(stderrFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errors;
  }
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  PROCESS_INFORMATION started{};
  // Inheritance is switched on only when there is a stderr file to hand over. CreateProcessW may
  // write into the command line, so it gets a modifiable buffer.
  const BOOL ok =
      CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, errors != nullptr, 0, nullptr,
                     directory.empty() ? nullptr : directory.c_str(), &startup, &started);
  // Saved before CloseHandle, which can replace the last error.
  const DWORD error = GetLastError();
  if (errors) CloseHandle(errors);
  if (!ok)
    throw std::runtime_error("cannot start " + Utf8(program) + " (error " + std::to_string(error) + ")");
  CloseHandle(started.hThread);
  // While this handle is open, Windows does not give the process id to another process, so id_
  // keeps meaning this child.
  process_ = started.hProcess;
  id_ = started.dwProcessId;
}

ChildProcess::~ChildProcess() {
  End();
  CloseHandle(process_);
}

// Asks the handle rather than the exit code, since a process may itself exit with the value of
// STILL_ACTIVE.
bool ChildProcess::Running() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool ChildProcess::Wait(std::chrono::milliseconds timeout) {
  return WaitForSingleObject(process_, DWORD(timeout.count())) == WAIT_OBJECT_0;
}

DWORD ChildProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_, &code);
  return code;
}

void ChildProcess::End() {
  if (!Running()) return;
  TerminateProcess(process_, 1);
  // TerminateProcess only starts the end; after this wait the process is gone.
  WaitForSingleObject(process_, INFINITE);
}

std::string ReadWholeFile(const std::wstring& path) {
  // Sharing for writing lets a child's stderr file be read while the child still has it open.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[4096];
  DWORD got;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

namespace {

struct WindowSearch {
  DWORD processId;
  const std::wstring& className;
  const std::wstring& title;
  HWND found = nullptr;
};

std::wstring ClassOf(HWND window) {
  WCHAR name[256];
  return std::wstring(name, GetClassNameW(window, name, 256));
}

std::wstring TitleOf(HWND window) {
  // One character more than the length, for the closing zero; the resize then keeps only what was
  // copied.
  std::wstring title(GetWindowTextLengthW(window) + 1, L'\0');
  title.resize(GetWindowTextW(window, title.data(), int(title.size())));
  return title;
}

// Returning TRUE goes on to the next window and FALSE stops the search, so the first match wins.
// An empty class or title leaves its test out.
BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId) return TRUE;
  if (!search.className.empty() && ClassOf(window) != search.className) return TRUE;
  if (!search.title.empty() && TitleOf(window) != search.title) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const std::wstring& className, const std::wstring& title) {
  WindowSearch search{processId, className, title};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
