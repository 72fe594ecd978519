#pragma once

#include <windows.h>

#include <chrono>
#include <string>

// Where the programs under test are: the folder in VEXMORA_BIN (a Unix path under Wine is turned into
// its drive path), or else the folder of the running test program.
std::wstring ProgramFolder();

// Whether the tests run under Wine rather than on Windows: Wine's ntdll says its version.
bool UnderWine();

// A new empty folder under the system's temporary folder; removed with its files when destroyed.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

// A program started by a test; ended (if it still runs) when destroyed.
class ChildProcess {
 public:
  // Starts `program` with the arguments (each quoted) in `directory`; its stderr goes to `stderrFile`
  // when one is given. Throws std::runtime_error when it cannot start.
  ChildProcess(const std::wstring& program, const std::wstring& arguments, const std::wstring& directory,
               const std::wstring& stderrFile = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  DWORD Id() const { return id_; }
  HANDLE Handle() const { return process_; }
  bool Running() const;
  bool Wait(std::chrono::milliseconds timeout);  // true when it has ended
  DWORD ExitCode() const;                        // STILL_ACTIVE while it runs
  void End();                                    // terminates it and waits for the end

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// Polls `condition` every few milliseconds until it holds or the time is up; true when it held.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(10);
  }
  return true;
}

// Contents of a file as bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::wstring& path);
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);

// The top-level window of process `processId` with this class (empty: any class) and this title (empty:
// any title), or nullptr.
HWND FindProcessWindow(DWORD processId, const std::wstring& className, const std::wstring& title);
