// What starting any window costs: a program that only shows an empty window of Form1's size and waits.
#include <windows.h>

#include "bench/FrameWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  HWND window = CreateFrameWindow(instance, L"Vexmora.BareWindow", L"BareWindow");
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
