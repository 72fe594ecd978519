#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/HostForm.h"
#include "game/GameMemory.h"
#include "ui/FormControls.h"

// The baseline of a press of "读取(&R)" on a ranged weapon: Form1's controls in this process, filled
// from the game the plain way. Each field is read with its own ReadProcessMemory, in the editor's order,
// and goes straight into its control with one window message; the texts are wide from the start.
class PlainForm {
 public:
  explicit PlainForm(HANDLE game);

  // As a save leaves the window: CmdSave and the item frame disabled.
  void Lock();
  // The whole press: the 78 reads and every control they feed, the frames and CmdSave enabled.
  void Read();
  // Paints what the updates left to draw, as the message loop would.
  void Paint();
  // Paints the whole window afresh, every control once: what drawing a filled window costs.
  void Repaint();
  int Entries() const;    // of lstItem
  bool Saveable() const;  // CmdSave enabled

 private:
  std::int32_t ReadLong(GameAddress address) const;
  void SetNumber(Control control, std::int32_t value);
  void FitLabel(Control label);
  // The item frame and the arrow frame with everything inside them, as the editor's frames work: what
  // lies inside a disabled frame is disabled too.
  void SetFrames(bool heroEnabled, bool bowEnabled);

  HostForm host_;
  HANDLE game_;
  std::wstring weaponCaption_;
  std::vector<std::wstring> entryStarts_;  // AttrName(h) and the separator
  struct Contained {
    HWND window;
    bool inBow;  // frmBow itself or inside it
  };
  std::vector<Contained> heroContents_;
  bool bowEnabled_ = false;
};
