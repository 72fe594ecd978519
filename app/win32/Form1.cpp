#include "app/win32/Form1.h"

#include <optional>
#include <string>

#include "app/form/FormEvents.h"
#include "app/form/Layout.h"
#include "app/form/Settings.h"
#include "app/form/StoredControls.h"
#include "app/win32/ExeDirectory.h"
#include "app/win32/FormFrame.h"
#include "app/win32/LibraryDialog.h"
#include "app/win32/LocalClock.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Metrics.h"
#include "item/AttrEntry.h"
#include "item/ItemReading.h"
#include "item/ItemWindow.h"
#include "item/ItemWriting.h"
#include "item/UndoSave.h"
#include "library/ItemSharing.h"
#include "templates/TemplateCommands.h"

namespace {

constexpr wchar_t WindowClassName[] = L"Vexmora.Form1";

}  // namespace

bool Form1::Show() {
  if (!RegisterFormFrameClass(instance_, WindowClassName, WindowProc)) return false;
  // Form_Load prepares the controls as plain values, and each window is then made in that state.
  StoredControls start;
  Form_Load(start, objIni, folder_);
  const int dpi = SystemDpi();
  const RECT frame = CentredFormFrame(dpi);
  hwnd_ = CreateWindowExW(FormFrameExStyle, WindowClassName, Wide(start.Caption()).c_str(), FormFrameStyle,
                          frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                          nullptr, instance_, this);
  if (!hwnd_) return false;
  dialogs.SetOwner(hwnd_);
  clipboard.SetOwner(hwnd_);
  additions.AddToSystemMenu(hwnd_);
  if (!controls.Create(hwnd_, FormFont(), dpi, start)) return false;
  controls.MarkValues(itemState);
  forumLink.Attach(controls.Window(Control::Label2));
  following.Start(hwnd_, SettingsPath(folder_));
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  return true;
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return form ? form->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> result = forumLink.Handle(message, wParam, lParam)) return *result;
  if (const std::optional<LRESULT> result = controls.Handle(message, wParam, lParam)) return *result;
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      // The system menu is about to open: the additions' entries take their states of now.
      if (HIWORD(lParam)) additions.UpdateEntries(GetSystemMenu(hwnd_, FALSE));
      break;
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself.
      if (additions.Run(UINT(wParam & 0xFFF0))) return 0;
      break;
    case WM_CONTEXTMENU:
      // A right click on the window or on a control that has no menu of its own, Shift+F10, the menu key;
      // on the window's frame the system's own menu.
      if (additions.ShowMenu(hwnd_, lParam)) return 0;
      break;
    case WM_TIMER:
      if (following.Tick(wParam)) return 0;
      break;
    case WM_ACTIVATE:
      // As a dialog does: the focus leaves with the window and comes back to the same control, or to the
      // one a handler has given it since, as after a box closed.
      if (LOWORD(wParam) == WA_INACTIVE) {
        controls.TakeFocusOnActivation();
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) focus_ = focus;
      } else {
        if (HWND wanted = controls.TakeFocusOnActivation()) focus_ = wanted;
        HWND focus = focus_ && IsWindowEnabled(focus_) ? focus_ : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
        SetFocus(focus ? focus : hwnd_);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Form1::Command(int id, int code) {
  switch (id) {
    case IDOK:
      PressFocusedButton();
      break;
    case ControlIdOf(Control::CmdInit):
      if (code == BN_CLICKED) AttachNewGame(game, controls, dialogs);
      break;
    case ControlIdOf(Control::CmdRead):
      if (code == BN_CLICKED) CmdRead_Click(game, controls, dialogs);
      break;
    case ControlIdOf(Control::CmdSave):
      if (code == BN_CLICKED) CmdSave_Click(game, controls, dialogs);
      break;
    case ControlIdOf(Control::CmdExit):
      if (code == BN_CLICKED && CmdExit_Click(dialogs)) DestroyWindow(hwnd_);
      break;
    case ControlIdOf(Control::cmdModRead):
      if (code == BN_CLICKED) cmdModRead_Click(controls, dialogs, objIni, itemState);
      break;
    case ControlIdOf(Control::cmdModSave):
      if (code == BN_CLICKED) cmdModSave_Click(controls, dialogs, objIni, itemState);
      break;
    case ControlIdOf(Control::lstItem):
      if (code == LBN_DBLCLK) lstItem_DblClick(controls, dialogs);
      break;
    case ControlIdOf(Control::Label2):
      if (code == STN_CLICKED) Label2_Click();
      break;
    case ControlIdOf(Control::ckBow):
      if (code == BN_CLICKED) ckBow_Click(controls);
      break;
  }
  // A handler may change any value, what was read, or the frame; the controls draw the marks that change.
  if (code == BN_CLICKED || code == LBN_DBLCLK) controls.UpdateMarks();
}

// Enter comes as IDOK from the dialog keys; as in a dialog, it presses the button that has the focus.
void Form1::PressFocusedButton() {
  HWND focus = GetFocus();
  if (focus && IsChild(hwnd_, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
    SendMessageW(focus, BM_CLICK, 0, 0);
}

bool Form1::OwnKey(const MSG& message) { return additions.Shortcut(message, hwnd_) || EntryKey(message); }

// Elsewhere Enter keeps its meaning, which the dialog keys give it. A key held down opens the input box
// once, not again each time it repeats.
bool Form1::EntryKey(const MSG& message) {
  constexpr LPARAM Repeated = 1 << 30;
  const bool key = message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_F2);
  if (!key || (message.lParam & Repeated) || message.hwnd != controls.Window(Control::lstItem)) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0) return false;
  Command(ControlIdOf(Control::lstItem), LBN_DBLCLK);
  return true;
}

// An undo that finds the game ended detaches without holding the window's drawing: the marks follow after.
void Form1::UndoSave() {
  UndoLastSave(game, controls, dialogs);
  controls.UpdateMarks();
}

// Once the library has filled the item on show, "保存(&S)" is what comes next.
void Form1::OpenItemLibrary() {
  if (ShowItemLibrary(hwnd_, controls, itemState)) controls.SetFocus(Control::CmdSave);
}

void Form1::CopyShownItem() { CopyItem(controls, itemState, dialogs, clipboard, LocalNow()); }

// As after an apply, "保存(&S)" is what comes next once the clipboard's item fills the window.
void Form1::PasteItem() {
  if (::PasteItem(controls, itemState, dialogs, clipboard)) controls.SetFocus(Control::CmdSave);
  controls.UpdateMarks();
}

void Form1::Label2_Click() { forumLink.Open(hwnd_); }
