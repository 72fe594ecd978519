// What any program with Form1's window pays at start: the same 64 controls, with the classes, styles,
// places and order that the editor takes from its layout table, and start-up's texts, lists and disabled
// controls, each created in its final state and then shown. Labels keep the layout's size, where the
// editor fits them to their captions.
#include <windows.h>

#include <commctrl.h>

#include "app/form/Layout.h"
#include "app/win32/ControlWindows.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Metrics.h"
#include "bench/FrameWindow.h"
#include "item/ItemRecord.h"

namespace {

constexpr wchar_t ClassName[] = L"Vexmora.PlainControls";
constexpr wchar_t Caption[] = L"PlainControls";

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
  for (const ControlLayout* row : CreationOrder()) {
    const ControlWindow place = ControlWindowOf(*row, dpi);
    const DWORD style = place.style | (DisabledAtStart(row->control) ? WS_DISABLED : 0);
    const std::wstring text = Wide(row->kind == ControlKind::TextBox ? "0" : row->caption);
    HWND window = CreateWindowExW(place.exStyle, place.className, text.c_str(), style, place.left, place.top,
                                  place.width, place.height, form, HMENU(INT_PTR{ControlIdOf(row->control)}),
                                  instance, nullptr);
    SendMessageW(window, WM_SETFONT, WPARAM(FormFont()), FALSE);
  }
  Fill(GetDlgItem(form, ControlIdOf(Control::cbItemColor)), ColourList);
  Fill(GetDlgItem(form, ControlIdOf(Control::cbBowDef)), ArrowHeadList);
  Fill(GetDlgItem(form, ControlIdOf(Control::cbBowCount)), ArrowPatternList);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const INITCOMMONCONTROLSEX request{sizeof request, ICC_USEREX_CLASSES};
  InitCommonControlsEx(&request);
  HWND form = CreateFrameWindow(instance, ClassName, Caption);
  if (!form) return 1;
  CreateControls(form, SystemDpi());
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
