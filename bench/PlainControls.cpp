// What any program with Form1's window pays at start: the same 64 controls, of the same classes, styles
// and places, with start-up's texts and lists and its disabled controls, created plainly from the
// layout table, then shown.
#include <windows.h>

#include <commctrl.h>

#include "app/Layout.h"
#include "app/WideText.h"
#include "app/Win32Controls.h"
#include "app/Win32Metrics.h"
#include "bench/FormFrame.h"
#include "item/ItemRecord.h"

namespace {

constexpr wchar_t ClassName[] = L"Vexmora.PlainControls";
constexpr wchar_t Caption[] = L"PlainControls";

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

WindowClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::CommandButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::Frame:
      return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::TextBox:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::DropDownList:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::ListBox:
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox:
      return {L"BUTTON", BS_3STATE | WS_TABSTOP, 0};
    case ControlKind::PictureBox:
    case ControlKind::Label:
      break;
  }
  return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
}

// Start-up leaves "读取(&R)", "保存(&S)" and the item frame with all it holds disabled.
bool DisabledAtStart(Control control) {
  if (control == Control::CmdRead || control == Control::CmdSave || control == Control::FrmHero) return true;
  for (auto container = ContainerOf(control); container; container = ContainerOf(*container))
    if (*container == Control::FrmHero) return true;
  return false;
}

template <std::size_t Size>
void Fill(HWND list, const std::array<std::string_view, Size>& entries) {
  for (std::string_view entry : entries) SendMessageW(list, CB_ADDSTRING, 0, LPARAM(Wide(entry).c_str()));
}

void CreateControls(HWND form, int dpi) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const ControlLayout& row : FormLayout()) {
    const TwipsRect rect = ClientRectOf(row.control);
    int height = Pixels(rect.height, dpi);
    // A drop-down list's height includes its opened list.
    if (row.kind == ControlKind::DropDownList) height *= 10;
    const WindowClass windowClass = ClassOf(row.kind);
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | windowClass.style | (row.hidden ? 0 : WS_VISIBLE) |
                        (DisabledAtStart(row.control) ? WS_DISABLED : 0);
    const std::wstring text = Wide(row.kind == ControlKind::TextBox ? "0" : row.caption);
    HWND window = CreateWindowExW(windowClass.exStyle, windowClass.name, text.c_str(), style,
                                  Pixels(rect.left, dpi), Pixels(rect.top, dpi), Pixels(rect.width, dpi),
                                  height, form, HMENU(INT_PTR{ControlIdOf(row.control)}), instance, nullptr);
    SendMessageW(window, WM_SETFONT, WPARAM(FormFont()), FALSE);
  }
  Fill(GetDlgItem(form, ControlIdOf(Control::cbItemColor)), ColorList);
  Fill(GetDlgItem(form, ControlIdOf(Control::cbBowDef)), ArrowHeadList);
  Fill(GetDlgItem(form, ControlIdOf(Control::cbBowCount)), ArrowPatternList);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const INITCOMMONCONTROLSEX request{sizeof request, ICC_USEREX_CLASSES};
  InitCommonControlsEx(&request);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = ClassName;
  if (!RegisterClassExW(&windowClass)) return 1;
  const int dpi = SystemDpi();
  const RECT frame = CentredFormFrame(dpi);
  HWND form = CreateWindowExW(FormFrameExStyle, ClassName, Caption, FormFrameStyle, frame.left, frame.top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                              nullptr);
  if (!form) return 1;
  CreateControls(form, dpi);
  ShowWindow(form, SW_SHOWNORMAL);
  UpdateWindow(form);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
