#include "app/win32/ControlWindows.h"

#include <algorithm>

namespace {

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

WindowClass ClassOf(const ControlLayout& row) {
  switch (row.kind) {
    case ControlKind::CommandButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::Frame:
      return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::PictureBox:
      return {L"STATIC", SS_LEFT, 0};
    case ControlKind::TextBox:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    // The lists draw their own entries, to show the marks of changed values, and keep their texts.
    case ControlKind::DropDownList:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
              0};
    case ControlKind::ListBox:
      return {
          L"LISTBOX",
          LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
          WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox:
      // Three states, set by the program; ckBow_Click turns a click into ticked or unticked.
      return {L"BUTTON", BS_3STATE | WS_TABSTOP, 0};
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
  }
  return {L"STATIC", 0, 0};
}

// An opened drop-down list shows all the entries of the longest list, the arrow patterns.
constexpr int DroppedEntries = 9;

// Outermost last.
constexpr Control Containers[] = {Control::frmBow, Control::Picture1, Control::FrmHero};

}  // namespace

ControlWindow ControlWindowOf(const ControlLayout& row, int dpi) {
  const TwipsRect rect = ClientRectOf(row.control);
  // Both edges are rounded, so that controls that meet in twips meet in pixels.
  const int left = Pixels(rect.left, dpi);
  const int top = Pixels(rect.top, dpi);
  const int width = Pixels(rect.left + rect.width, dpi) - left;
  int height = Pixels(rect.top + rect.height, dpi) - top;
  // A drop-down list's window includes its opened list.
  if (row.kind == ControlKind::DropDownList) height += DroppedEntries * height;
  const WindowClass windowClass = ClassOf(row);
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | windowClass.style | (row.hidden ? 0 : WS_VISIBLE);
  return {windowClass.name, style, windowClass.exStyle, left, top, width, height};
}

const std::array<const ControlLayout*, ControlCount>& CreationOrder() {
  static const std::array<const ControlLayout*, ControlCount> order = [] {
    std::array<const ControlLayout*, ControlCount> rows{};
    const auto isContainer = [](Control control) {
      return std::find(std::begin(Containers), std::end(Containers), control) != std::end(Containers);
    };
    std::size_t next = 0;
    for (const ControlLayout& row : FormLayout())
      if (!isContainer(row.control)) rows[next++] = &row;
    for (Control container : Containers) rows[next++] = &LayoutOf(container);
    return rows;
  }();
  return order;
}
