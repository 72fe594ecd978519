#include "app/win32/ModalDialog.h"

#include <utility>

#include "app/form/Layout.h"
#include "app/win32/Win32Metrics.h"

namespace {

// A dialog template with no parts, of the size the dialog gives its frame once it has made them.
struct alignas(4) BareTemplate {
  DLGTEMPLATE dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0};
  WORD menu = 0, windowClass = 0, title = 0;
};

}  // namespace

ModalDialog::ModalDialog(std::wstring caption, int width, int height)
    : caption_(std::move(caption)), width_(width), height_(height) {}

INT_PTR ModalDialog::Show(HWND owner) {
  static const BareTemplate bare;
  const INT_PTR answer =
      DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                              &bare.dialog, owner, Procedure, reinterpret_cast<LPARAM>(this));
  if (answer == -1 && error_ == 0) error_ = GetLastError();
  return answer;
}

bool ModalDialog::Add(const DialogPart& part, const std::wstring& text) {
  HWND made = CreateWindowExW(part.exStyle, part.className, text.c_str(), WS_CHILD | WS_VISIBLE | part.style,
                              Pixels(part.left, dpi_), Pixels(part.top, dpi_), Pixels(part.width, dpi_),
                              Pixels(part.height, dpi_), window_, reinterpret_cast<HMENU>(INT_PTR{part.id}),
                              nullptr, nullptr);
  if (!made) {
    Failed();
    return false;
  }
  SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
  return true;
}

POINT ModalDialog::Place(const RECT& owner, SIZE frame) const { return CentredOver(owner, frame); }

// The frame around the client area of the layout, in its place.
bool ModalDialog::Begin() {
  dpi_ = SystemDpi();
  SetWindowTextW(window_, caption_.c_str());
  if (!Create()) return false;
  RECT frame{0, 0, Pixels(width_, dpi_), Pixels(height_, dpi_)};
  AdjustWindowRectEx(&frame, GetWindowLongW(window_, GWL_STYLE), FALSE, GetWindowLongW(window_, GWL_EXSTYLE));
  const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
  RECT owner{};
  GetWindowRect(GetWindow(window_, GW_OWNER), &owner);
  const POINT corner = Place(owner, size);
  SetWindowPos(window_, nullptr, corner.x, corner.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lParam);
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    self->window_ = dialog;
    if (!self->Begin()) {
      EndDialog(dialog, -1);
      return FALSE;
    }
    self->Start();
    return FALSE;  // Start has given the focus
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND:
      self->Command(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY:
      if (const std::optional<LRESULT> result = self->Notify(*reinterpret_cast<const NMHDR*>(lParam))) {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, *result);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

POINT CentredOver(const RECT& owner, SIZE frame) {
  return {(owner.left + owner.right - frame.cx) / 2, (owner.top + owner.bottom - frame.cy) / 2};
}
