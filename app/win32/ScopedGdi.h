#pragma once

#include <windows.h>

#include <vector>

#include "base/UniqueHandle.h"

// GDI's objects and device contexts, each given back when its scope ends.

template <typename Object>
struct GdiObjectKind {
  using Handle = Object;
  static Handle Empty() { return nullptr; }
  static void Close(Handle handle) { DeleteObject(handle); }
};
// A font, brush, pen, bitmap or region that the program made.
template <typename Object>
using UniqueGdiObject = UniqueHandle<GdiObjectKind<Object>>;

struct MemoryDcKind {
  using Handle = HDC;
  static Handle Empty() { return nullptr; }
  static void Close(Handle handle) { DeleteDC(handle); }
};
// A memory device context.
using UniqueMemoryDc = UniqueHandle<MemoryDcKind>;

// A memory device context compatible with the screen.
inline UniqueMemoryDc ScreenMemoryDc() { return UniqueMemoryDc(CreateCompatibleDC(nullptr)); }

// The region that a list of rectangles covers.
inline UniqueGdiObject<HRGN> RegionOf(const std::vector<RECT>& rectangles) {
  UniqueGdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
  for (const RECT& rectangle : rectangles) {
    const UniqueGdiObject<HRGN> part(CreateRectRgnIndirect(&rectangle));
    CombineRgn(region, region, part, RGN_OR);
  }
  return region;
}

// A window's device context, of its client area or of the whole window with its frame, released when the
// scope ends; the null window gives the screen's. It is given back to its window, so it is owned apart
// from the handles above.
class WindowDC {
 public:
  enum class Area { Client, Whole };
  explicit WindowDC(HWND window, Area area = Area::Client)
      : window_(window), dc_(area == Area::Client ? GetDC(window) : GetWindowDC(window)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// An object selected into a device context until the scope ends, when the one before it comes back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), before_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, before_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ before_;
};
