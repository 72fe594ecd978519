#pragma once

#include <windows.h>

#include "support/EditorDriver.h"
#include "support/GameDriver.h"

// The stand-in game with its sample items and the real Vexmora.exe attached to it through "初始化(&I)",
// the game showing its first item, a ranged weapon. Every step checks what the user would see and throws
// std::runtime_error when the editor does not do it.
class EditorSession {
 public:
  EditorSession();

  // Presses "读取(&R)" and returns when its handler has run: lstItem holds the 47 entries and CmdSave is
  // enabled. The press is sent, not posted, so that its return marks the end without polling.
  void Read();
  // The two halves of Read, for timing the press without the check's messages to the editor.
  void PressRead();
  void CheckRead() const;
  // Presses "保存(&S)", closes the success box and returns once CmdSave is disabled again.
  void Save();

  GameDriver game;
  EditorDriver editor;

 private:
  HWND read_;
  HWND save_;
  HWND list_;
};
