#pragma once

#include <windows.h>

#include "app/Layout.h"

// Form1's frame as the editor creates it: a fixed single border with caption, system menu and close box,
// and the client size of the layout. The bare window and the benchmark's own windows copy it.
inline constexpr DWORD FormFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD FormFrameExStyle = WS_EX_APPWINDOW;

// The outer rectangle of a window of Form1's client size at `dpi`, centred on the screen.
inline RECT CentredFormFrame(int dpi) {
  RECT frame{0, 0, Pixels(FormClientWidth, dpi), Pixels(FormClientHeight, dpi)};
  AdjustWindowRectEx(&frame, FormFrameStyle, FALSE, FormFrameExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}
