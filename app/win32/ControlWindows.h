#pragma once

#include <windows.h>

#include <array>

#include "app/form/Layout.h"

// How each control of the layout is made as a Win32 window: its class and styles, its place in pixels
// and the order in which the windows are made. The editor and anything that stands for its window take
// them from here.
struct ControlWindow {
  const wchar_t* className;
  DWORD style;  // child, clipped by its siblings, visible unless the layout hides it
  DWORD exStyle;
  int left, top, width, height;  // in the form's client area
};

ControlWindow ControlWindowOf(const ControlLayout& row, int dpi);

// The layout's rows in the order in which the windows are made, which is their order on the screen,
// the first on top, and their tab order. Tab order, except that the containers come last, the outermost
// lowest, so that each lies beneath what it holds and paints only around it.
const std::array<const ControlLayout*, ControlCount>& CreationOrder();
