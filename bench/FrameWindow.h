#pragma once

// The window of the programs that the editor's start is compared with: Form1's frame, centred, of a class
// that only ends the program when the window goes.
#include <windows.h>

#include "app/win32/FormFrame.h"
#include "app/win32/Win32Metrics.h"

namespace frame_window {

inline LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace frame_window

// Registers `className` and makes its window at the screen's DPI, not yet shown; null when either fails.
inline HWND CreateFrameWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* caption) {
  if (!RegisterFormFrameClass(instance, className, frame_window::WindowProc)) return nullptr;
  const RECT frame = CentredFormFrame(SystemDpi());
  return CreateWindowExW(FormFrameExStyle, className, caption, FormFrameStyle, frame.left, frame.top,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                         nullptr);
}
