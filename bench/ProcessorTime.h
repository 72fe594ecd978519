#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The processor time that a process has used so far, user and kernel time together, in seconds. Under
// Wine the system's own count for another process stays at what it was at its start (Wine 8.0), so
// there it is read from Linux's /proc through the Z: drive, in clock ticks of 10 ms: the process is the
// one of this Wine session (the same WINEPREFIX) whose command line starts with its program's path.
class ProcessorTime {
 public:
  // The process of `program`, a full path; nothing when it cannot be found.
  static std::optional<ProcessorTime> OfProgram(DWORD processId, const std::wstring& program);
  // Wine's server of this session, which carries out every cross-process read; nothing on Windows.
  static std::optional<ProcessorTime> OfWineServer();

  double Seconds() const;

 private:
  HANDLE process_ = nullptr;  // on Windows; kept open for the run
  std::wstring stat_;         // under Wine: the process's Z:\proc\<pid>\stat
};
