#pragma once

#include <windows.h>

#include <vector>

// A window's device context, released when the scope ends; the null window gives the screen's.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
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

// A memory device context compatible with the screen, deleted when the scope ends.
class MemoryDC {
 public:
  MemoryDC() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;

  operator HDC() const { return dc_; }

 private:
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

// The region that a list of rectangles covers, deleted when the scope ends.
class ScopedRegion {
 public:
  explicit ScopedRegion(const std::vector<RECT>& rectangles) : region_(CreateRectRgn(0, 0, 0, 0)) {
    for (const RECT& rectangle : rectangles) {
      HRGN part = CreateRectRgnIndirect(&rectangle);
      CombineRgn(region_, region_, part, RGN_OR);
      DeleteObject(part);
    }
  }
  ~ScopedRegion() {
    if (region_) DeleteObject(region_);
  }
  ScopedRegion(const ScopedRegion&) = delete;
  ScopedRegion& operator=(const ScopedRegion&) = delete;

  operator HRGN() const { return region_; }

 private:
  HRGN region_;
};
