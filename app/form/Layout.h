#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/FormControls.h"

// Form1 and its 64 controls as stored: places and sizes in twips, 15 twips to a pixel at 96 dots per inch.
enum class ControlKind { CommandButton, Frame, PictureBox, TextBox, DropDownList, ListBox, CheckBox, Label };

// What holds a control; FrmHero, Picture1(0) and frmBow are controls themselves.
enum class Container { Form1, FrmHero, Picture1, frmBow };

struct ControlLayout {
  Control control;
  std::string_view name;
  ControlKind kind;
  Container container;
  std::string_view caption;
  int left, top, width, height;  // from the container's top-left corner
  int tabIndex;
  bool hidden;
};

inline constexpr int ControlCount = 64;
inline constexpr int FormClientWidth = 5415;
inline constexpr int FormClientHeight = 8895;
inline constexpr std::string_view FormStoredCaption = "Vexmora";
// What every text box holds until start-up sets it.
inline constexpr std::string_view StoredBoxText = "Text1";

// Every control in tab order.
const std::array<ControlLayout, ControlCount>& FormLayout();
const ControlLayout& LayoutOf(Control control);

// The control that holds `control`, or nothing when Form1 does.
std::optional<Control> ContainerOf(Control control);

struct TwipsRect {
  int left, top, width, height;
};
// The control's place in the window's client area.
TwipsRect ClientRectOf(Control control);

inline constexpr int TwipsPerInch = 1440;
// Pixels at `dpi` dots per inch, rounded to the nearest.
constexpr int Pixels(int twips, int dpi) { return (twips * dpi + TwipsPerInch / 2) / TwipsPerInch; }
