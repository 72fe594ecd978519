#include "game/Win32GamePlatform.h"

#include <windows.h>

#include <string>

PlatformHandle Win32GamePlatform::FindWindowA(std::string_view className, std::string_view title) {
  const std::string classText(className);
  const std::string titleText(title);
  return reinterpret_cast<PlatformHandle>(::FindWindowA(classText.c_str(), titleText.c_str()));
}

void Win32GamePlatform::GetWindowThreadProcessId(PlatformHandle window, std::uint32_t& processId) {
  DWORD id = processId;
  ::GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &id);
  processId = id;
}

PlatformHandle Win32GamePlatform::OpenProcess(std::uint32_t access, bool inheritHandle,
                                              std::uint32_t processId) {
  return reinterpret_cast<PlatformHandle>(::OpenProcess(access, inheritHandle ? TRUE : FALSE, processId));
}

void Win32GamePlatform::CloseHandle(PlatformHandle process) {
  ::CloseHandle(reinterpret_cast<HANDLE>(process));
}

// The handle carries SYNCHRONIZE, so it can be waited on: signalled once the process has ended.
bool Win32GamePlatform::ProcessEnded(PlatformHandle process) {
  return WaitForSingleObject(reinterpret_cast<HANDLE>(process), 0) == WAIT_OBJECT_0;
}
