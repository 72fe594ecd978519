#pragma once

#include <windows.h>

#include "app/ProfileFiles.h"
#include "app/Win32Controls.h"
#include "app/Win32Dialogs.h"
#include "game/GamePlatform.h"
#include "game/ProcessMemory.h"
#include "item/ItemState.h"
#include "templates/ZuvOzuIni.h"

// The program's one window. It owns what the handlers share for the run and sends each event to its
// handler.
class Form1 {
 public:
  explicit Form1(HINSTANCE instance) : instance_(instance) {}
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Creates the window and its controls, runs Form_Load and shows it centred on the screen; false when
  // the window cannot be created.
  bool Show();
  HWND Window() const { return hwnd_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Command(int id, int code);
  void PressFocusedButton();
  void Label2_Click();
  void ckBow_Click();

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated

  PlatformHandle hGameProcess = 0;
  ItemState itemState;
  Win32GamePlatform platform;
  ProcessMemory memory{hGameProcess};
  ProfileFiles profileFiles;
  ZuvOzuIni objIni{profileFiles};
  Win32Controls controls;
  Win32Dialogs dialogs{hwnd_};
};
