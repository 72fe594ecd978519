#pragma once

#include <windows.h>

#include "app/form/Layout.h"
#include "resources/resource.h"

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

// Registers Form1's window class under `className`: the program's icon in its large and small sizes, the
// arrow cursor and the dialog colour as the ground. False when the system refuses it.
inline bool RegisterFormFrameClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_VEXMORA));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_VEXMORA), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  return RegisterClassExW(&windowClass) != 0;
}
