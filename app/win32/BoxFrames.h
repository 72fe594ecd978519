#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/win32/ScopedGdi.h"

// The frame of a text box drawn over in red while the value it holds cannot be saved: a box with no text
// to colour, empty or blank, shows it as well as one with letters, under a high-contrast theme too.
class BoxFrames {
 public:
  BoxFrames();
  BoxFrames(const BoxFrames&) = delete;
  BoxFrames& operator=(const BoxFrames&) = delete;

  // From now on `box` draws its frame red whenever `framed` says so.
  void Attach(HWND box, std::function<bool()> framed);
  // Draws the box's frame and contents afresh, as the mark it shows has changed.
  static void Redraw(HWND box);

 private:
  struct Framed {
    BoxFrames* owner;
    WNDPROC proc;  // the box's own
    std::function<bool()> framed;
  };
  static LRESULT CALLBACK FramedProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
  void DrawFrame(HWND box) const;

  UniqueGdiObject<HBRUSH> red_;
  std::vector<std::unique_ptr<Framed>> boxes_;
};
