#pragma once

#include <windows.h>

#include "app/win32/Win32Controls.h"

// A window of this process with Form1's frame and Form1's controls, created as the editor creates them,
// the three drop-down lists filled as start-up fills them, and shown. Its window procedure hands the
// controls the messages by which they draw their lists, as Form1's does, and answers nothing else.
class HostForm {
 public:
  HostForm();
  ~HostForm();
  HostForm(const HostForm&) = delete;
  HostForm& operator=(const HostForm&) = delete;

  HWND Window() const { return window_; }
  HWND Of(Control control) const { return controls_.Window(control); }
  Win32Controls& Controls() { return controls_; }

 private:
  HWND window_ = nullptr;
  Win32Controls controls_;
};
