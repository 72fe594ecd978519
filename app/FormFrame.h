#pragma once

#include <windows.h>

#include "app/Layout.h"

// Form1's frame: a fixed single border, a caption with system menu and close box, neither minimise nor
// maximise box, around a client area of the layout's size. Without WS_CLIPCHILDREN, since the window
// paints the ground inside the frames: group boxes leave it to their parent.
inline constexpr DWORD FormFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD FormFrameExStyle = WS_EX_APPWINDOW;

// The outer rectangle of Form1 at `dpi`, centred on the screen.
inline RECT CentredFormFrame(int dpi) {
  RECT frame{0, 0, Pixels(FormClientWidth, dpi), Pixels(FormClientHeight, dpi)};
  AdjustWindowRectEx(&frame, FormFrameStyle, FALSE, FormFrameExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}
