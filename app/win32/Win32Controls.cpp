#include "app/win32/Win32Controls.h"

#include <string>
#include <utility>

#include "app/form/Layout.h"
#include "app/win32/ControlWindows.h"
#include "app/win32/OwnerDrawnLists.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"

namespace {

// The values of a check box's state are the button's own.
static_assert(int(CheckState::Unticked) == BST_UNCHECKED && int(CheckState::Ticked) == BST_CHECKED &&
              int(CheckState::Greyed) == BST_INDETERMINATE);

// A memory device context with the form's font, to measure captions without a window's own.
class CaptionMeasure {
 public:
  explicit CaptionMeasure(HFONT font) : selected_(dc_, font) {}

  SIZE Of(const std::wstring& caption) const {
    RECT size{};
    DrawTextW(dc_, caption.c_str(), int(caption.size()), &size, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return {size.right, size.bottom};
  }

 private:
  const UniqueMemoryDc dc_ = ScreenMemoryDc();
  const SelectedObject selected_;
};

}  // namespace

bool Win32Controls::Create(HWND form, HFONT font, int dpi, const StoredControls& start) {
  form_ = form;
  font_ = font;
  for (const ControlLayout& row : FormLayout()) enabled_[row.control] = start.Enabled(row.control);
  const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
  const CaptionMeasure measure(font);
  for (const ControlLayout* row : CreationOrder()) {
    const Control control = row->control;
    ControlWindow place = ControlWindowOf(*row, dpi);
    const std::wstring text = Wide(start.Text(control));
    // A label is made as large as its caption.
    if (row->kind == ControlKind::Label) {
      const SIZE size = measure.Of(text);
      place.width = size.cx;
      place.height = size.cy;
    }
    const DWORD style = place.style | (Enabled(control) && InsideEnabled(control) ? 0 : WS_DISABLED);
    HWND window = CreateWindowExW(place.exStyle, place.className, text.c_str(), style, place.left, place.top,
                                  place.width, place.height, form,
                                  reinterpret_cast<HMENU>(INT_PTR{ControlIdOf(control)}), instance, nullptr);
    if (!window) return false;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // An owner-drawn list is measured in the system's font before it is given the form's.
    if (row->kind == ControlKind::ListBox) SendMessageW(window, LB_SETITEMHEIGHT, 0, EntryHeight(font));
    if (row->kind == ControlKind::DropDownList) SendMessageW(window, CB_SETITEMHEIGHT, 0, EntryHeight(font));
    windows_[control] = window;
    for (int index = 0; index < start.ListCount(control); ++index)
      AddItem(control, start.ListText(control, index));
    if (start.ListIndex(control) >= 0) SetListIndex(control, start.ListIndex(control));
    if (start.Check(control) != CheckState::Unticked) SetCheck(control, start.Check(control));
  }
  return true;
}

HWND Win32Controls::Window(Control control) const {
  auto it = windows_.find(control);
  return it == windows_.end() ? nullptr : it->second;
}

void Win32Controls::SetEnabled(Control control, bool enabled) {
  enabled_[control] = enabled;
  // While drawing is held the windows follow once, at the release.
  if (holds_ == 0) ApplyEnabled();
}

bool Win32Controls::Enabled(Control control) const {
  auto it = enabled_.find(control);
  return it == enabled_.end() || it->second;
}

bool Win32Controls::InsideEnabled(Control control) const {
  for (auto container = ContainerOf(control); container; container = ContainerOf(*container))
    if (!Enabled(*container)) return false;
  return true;
}

HWND Win32Controls::TakeFocusOnActivation() { return std::exchange(focusOnActivation_, nullptr); }

void Win32Controls::SetFocus(Control control) {
  focus_ = control;
  // While drawing is held the control may still be disabled: it is enabled at the release.
  if (holds_ == 0) ApplyFocus();
}

std::string Win32Controls::Text(Control control) const { return Utf8(WideWindowText(Window(control))); }

void Win32Controls::SetText(Control control, std::string_view text) {
  HWND window = Window(control);
  const std::wstring wide = Wide(text);
  // The same text again would still redraw the control and reset a box's caret.
  if (WideWindowText(window) == wide) return;
  const ControlKind kind = LayoutOf(control).kind;
  BeforeChange(window, kind == ControlKind::TextBox ? HeldChange::Later
                       : kind == ControlKind::Label ? HeldChange::Ground
                                                    : HeldChange::AtOnce);
  SetWindowTextW(window, wide.c_str());
  // A label fitted to a shorter caption leaves ground to paint where it was.
  if (kind == ControlKind::Label) {
    FitCaption(control);
    NoteChange(window);
  }
}

void Win32Controls::FitCaption(Control label) {
  HWND window = Window(label);
  const SIZE size = CaptionMeasure(font_).Of(WideWindowText(window));
  SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Win32Controls::ListMessage(Control list, UINT listBoxMessage, UINT comboBoxMessage, WPARAM wParam,
                                   LPARAM lParam) const {
  const bool listBox = LayoutOf(list).kind == ControlKind::ListBox;
  return SendMessageW(Window(list), listBox ? listBoxMessage : comboBoxMessage, wParam, lParam);
}

void Win32Controls::AddItem(Control list, std::string_view entry) {
  const std::wstring text = Wide(entry);
  BeforeChange(Window(list), HeldChange::AtOnce);
  ListMessage(list, LB_ADDSTRING, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Controls::RemoveItem(Control list, int index) {
  BeforeChange(Window(list), HeldChange::AtOnce);
  ListMessage(list, LB_DELETESTRING, CB_DELETESTRING, index);
}

void Win32Controls::Clear(Control list) {
  BeforeChange(Window(list), HeldChange::AtOnce);
  ListMessage(list, LB_RESETCONTENT, CB_RESETCONTENT);
}

int Win32Controls::ListCount(Control list) const { return int(ListMessage(list, LB_GETCOUNT, CB_GETCOUNT)); }

std::string Win32Controls::ListText(Control list, int index) const {
  if (index < 0 || index >= ListCount(list)) return {};
  std::wstring text(ListMessage(list, LB_GETTEXTLEN, CB_GETLBTEXTLEN, index), L'\0');
  text.resize(ListMessage(list, LB_GETTEXT, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return Utf8(text);
}

void Win32Controls::SetListText(Control list, int index, std::string_view entry) {
  if (index < 0 || index >= ListCount(list)) return;
  // The list has no way to change an entry in place: it is replaced, keeping selection and scrolling.
  const int selected = ListIndex(list);
  const LRESULT top = ListMessage(list, LB_GETTOPINDEX, CB_GETTOPINDEX);
  const std::wstring text = Wide(entry);
  BeforeChange(Window(list), HeldChange::AtOnce);
  ListMessage(list, LB_DELETESTRING, CB_DELETESTRING, index);
  ListMessage(list, LB_INSERTSTRING, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  if (selected == index) SetListIndex(list, index);
  ListMessage(list, LB_SETTOPINDEX, CB_SETTOPINDEX, top);
}

int Win32Controls::ListIndex(Control list) const {
  return int(ListMessage(list, LB_GETCURSEL, CB_GETCURSEL));
}

void Win32Controls::SetListIndex(Control list, int index) {
  if (index < 0 || index >= ListCount(list)) index = -1;
  // A list box scrolls to the entry it is given; a drop-down list given its own entry again changes nothing.
  if (LayoutOf(list).kind == ControlKind::DropDownList && index == ListIndex(list)) return;
  BeforeChange(Window(list), HeldChange::AtOnce);
  ListMessage(list, LB_SETCURSEL, CB_SETCURSEL, index);
}

void Win32Controls::SetRedraw(Control list, bool redraw) {
  HWND window = Window(list);
  BeforeChange(window, HeldChange::AtOnce);
  SendMessageW(window, WM_SETREDRAW, redraw, 0);
  // While drawing is held, the release draws the list.
  if (!redraw || holds_ > 0) return;
  // The list is drawn whole at once: with the marks of what it now holds.
  if (marks_) marks_->Update();
  RedrawWindow(window, nullptr, nullptr, FullRedraw);
}

CheckState Win32Controls::Check(Control box) const {
  return CheckState(SendMessageW(Window(box), BM_GETCHECK, 0, 0));
}

void Win32Controls::SetCheck(Control box, CheckState state) {
  if (Check(box) == state) return;
  BeforeChange(Window(box), HeldChange::AtOnce);
  SendMessageW(Window(box), BM_SETCHECK, WPARAM(state), 0);
}

void Win32Controls::SetCaption(std::string_view caption) {
  if (formConcealed_) captionChanged_ = true;
  SetWindowTextW(form_, Wide(caption).c_str());
}

std::optional<Control> Win32Controls::ControlOf(HWND window) const {
  for (const auto& [control, held] : windows_)
    if (held == window) return control;
  return std::nullopt;
}
