#include "app/win32/Win32Controls.h"

#include <string>
#include <utility>

#include "app/form/Layout.h"
#include "app/form/MarkColours.h"
#include "app/win32/ControlWindows.h"
#include "app/win32/OwnerDrawnLists.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"

namespace {

// The values of a check box's state are the button's own.
static_assert(int(CheckState::Unticked) == BST_UNCHECKED && int(CheckState::Ticked) == BST_CHECKED &&
              int(CheckState::Greyed) == BST_INDETERMINATE);

// Background, border and contents, painted before RedrawWindow returns.
constexpr UINT FullRedraw = RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW;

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

// Marks a window visible or not as WM_SETREDRAW does, by its style alone: nothing is drawn or erased.
void MarkVisible(HWND window, bool visible) {
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  SetWindowLongW(window, GWL_STYLE, visible ? style | WS_VISIBLE : style & ~WS_VISIBLE);
}

bool HighContrastOn() {
  HIGHCONTRASTW theme{};
  theme.cbSize = sizeof theme;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof theme, &theme, 0) &&
         (theme.dwFlags & HCF_HIGHCONTRASTON);
}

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

bool Win32Controls::StateChanges(Control control) const {
  const bool enabled = Enabled(control) && InsideEnabled(control);
  return enabled != (IsWindowEnabled(Window(control)) != FALSE);
}

bool Win32Controls::FrameChanges(Control control) const {
  for (auto container = ContainerOf(control); container; container = ContainerOf(*container))
    if (StateChanges(*container)) return true;
  return false;
}

void Win32Controls::ApplyEnabled() {
  HWND focus = GetFocus();
  for (const auto& [control, window] : windows_) {
    // Even a window that keeps its state is sent a message by EnableWindow.
    if (!StateChanges(control)) continue;
    EnableWindow(window, !IsWindowEnabled(window));
    // A list draws its entries afresh for its new state, but not its scroll bar.
    if (LayoutOf(control).kind == ControlKind::ListBox)
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    NoteChange(window);
  }
  // A disabled control cannot keep the focus: it goes to the control a handler has given it, or else on
  // in tab order, as in a dialog.
  if (focus && IsChild(form_, focus) && !IsWindowEnabled(focus)) {
    HWND given = focus_ ? Window(*focus_) : nullptr;
    HWND next = given && IsWindowEnabled(given) ? given : GetNextDlgTabItem(form_, focus, FALSE);
    ::SetFocus(next && IsWindowEnabled(next) ? next : form_);
    if (next) NoteChange(next);
  }
}

HWND Win32Controls::TakeFocusOnActivation() { return std::exchange(focusOnActivation_, nullptr); }

void Win32Controls::SetFocus(Control control) {
  focus_ = control;
  // While drawing is held the control may still be disabled: it is enabled at the release.
  if (holds_ == 0) ApplyFocus();
}

void Win32Controls::ApplyFocus() {
  if (!focus_) return;
  HWND window = Window(*focus_);
  focus_.reset();
  if (!IsWindowEnabled(window)) return;
  // After a box or a dialog the form may be activated again only later, which gives the focus back to
  // the control that had it before the box: the control given the focus since is kept for then. The
  // focus of a window that is not active would make it active, taking it from the one the user is in.
  focusOnActivation_ = window;
  if (GetActiveWindow() != form_) return;
  HWND previous = GetFocus();
  if (previous == window) return;
  if (previous && IsChild(form_, previous)) NoteChange(previous);
  ::SetFocus(window);
  NoteChange(window);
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
  if (marks_) marks_->Update(list);
  RedrawWindow(window, nullptr, nullptr, FullRedraw);
}

// While drawing is held, the controls change without drawing anything in between, and the release
// draws each changed control once, as it then is. Most controls can be left to themselves: a box only
// marks itself to be painted when its text changes, and a control whose enabled state changes at the
// release draws itself then. A control that would draw at once, such as a list being filled or a check
// box, is marked not visible itself until the release (HoldWindow). Only a label changes its size as
// well, leaving ground for the form to paint: then the whole form is held (HoldForm).
void Win32Controls::HoldDrawing() { ++holds_; }

void Win32Controls::ReleaseDrawing() {
  if (--holds_ > 0) return;
  // A control that loses the focus and its state draws at each of the two: it is held until both are
  // done. A frame around it that changes its state too would draw over it meanwhile: then the form is.
  const auto focused = ControlOf(GetFocus());
  const bool focusedChanges = focused && StateChanges(*focused) && IsWindowVisible(Window(*focused));
  if (focusedChanges && !formHeld_ && FrameChanges(*focused)) HoldForm();
  if (formHeld_) {
    ApplyEnabled();
    ApplyFocus();
    UpdateMarks();
    ShowHeldWindows();
    formHeld_ = false;
    MarkVisible(form_, true);
    heldContexts_.clear();
    PaintChanges();
    return;
  }
  UpdateMarks();
  // The windows held are shown before the states change, so that a frame that draws itself then draws
  // around them, not over them.
  ShowHeldWindows();
  if (focusedChanges) HoldWindow(Window(*focused));
  ApplyEnabled();
  ApplyFocus();
  ShowHeldWindows();
  changed_.clear();
  RedrawWindow(form_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Controls::BeforeChange(HWND window, HeldChange change) {
  if (holds_ == 0) return;
  NoteChange(window);
  // What cannot be seen draws nothing, and the form held holds everything.
  if (formHeld_ || change == HeldChange::Later || !IsWindowVisible(window)) return;
  if (change == HeldChange::Ground)
    HoldForm();
  else
    HoldWindow(window);
}

// Marking a window not visible, as WM_SETREDRAW does, rather than sending that message: it would also
// drop what was still waiting to be painted, such as the buttons that the click moved the focus between.
// What the window showed stays on the screen until the release draws it afresh.
void Win32Controls::HoldWindow(HWND window) {
  for (const HeldWindow& held : heldWindows_)
    if (held.window == window) return;
  heldWindows_.push_back({window, std::make_unique<WindowDC>(window)});
  MarkVisible(window, false);
}

void Win32Controls::ShowHeldWindows() {
  for (const HeldWindow& held : heldWindows_) {
    MarkVisible(held.window, true);
    // A control about to take another state draws itself afresh then, with all that changed.
    if (!StateChanges(*ControlOf(held.window)))
      RedrawWindow(held.window, nullptr, nullptr, FullRedraw & ~RDW_UPDATENOW);
  }
  heldWindows_.clear();
}

// Every control is a child of the form, so holding the form holds them all: the release draws afresh
// where they changed.
void Win32Controls::HoldForm() {
  TakeContexts();
  MarkVisible(form_, false);
  formHeld_ = true;
}

// When a window's visibility changes, Wine lets go of the device context that it and each window inside
// it keep from their last paint, at three calls to its server each; a context in use is only marked out
// of date, at one call when it is taken. So a hold takes them for the length of the two changes.
void Win32Controls::TakeContexts() {
  heldContexts_.push_back(std::make_unique<WindowDC>(form_));
  for (const auto& [control, window] : windows_) heldContexts_.push_back(std::make_unique<WindowDC>(window));
}

void Win32Controls::NoteChange(HWND window, const RECT* part) {
  if (holds_ == 0 && !formHeld_) return;
  RECT place{};
  if (part) {
    place = *part;
    MapWindowPoints(window, form_, reinterpret_cast<POINT*>(&place), 2);
  } else {
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&place), 2);
  }
  // A list being filled notes its place once for each entry.
  if (changed_.empty() || !EqualRect(&changed_.back(), &place)) changed_.push_back(place);
}

// One paint of the places that changed, with every control there, and of whatever else waits to be
// painted; the caption is in the frame, which only a paint of the whole window reaches.
void Win32Controls::PaintChanges() {
  if (captionChanged_) {
    RedrawWindow(form_, nullptr, nullptr, FullRedraw | RDW_ALLCHILDREN);
  } else {
    const UniqueGdiObject<HRGN> region = RegionOf(changed_);
    RedrawWindow(form_, nullptr, region, FullRedraw | RDW_ALLCHILDREN);
  }
  changed_.clear();
  captionChanged_ = false;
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
  if (formHeld_) captionChanged_ = true;
  SetWindowTextW(form_, Wide(caption).c_str());
}

void Win32Controls::MarkValues(const ItemState& state) {
  marks_.emplace(*this, state);
  highContrast_ = HighContrastOn();
  UpdateMarks();
}

void Win32Controls::UpdateMarks(std::optional<Control> only) {
  // While drawing is held the controls change on: the release takes every mark once they are done.
  if (!marks_ || holds_ > 0) return;
  for (const ItemField& field : marks_->Update(only)) RedrawMark(field);
}

void Win32Controls::RedrawMark(const ItemField& field) {
  HWND window = Window(FieldControl(field));
  RECT part{};
  const bool entry = field.group == FieldGroup::Attr;
  if (entry) {
    RECT client{};
    GetClientRect(window, &client);
    // An entry scrolled out of sight is drawn with its mark when it comes back.
    if (SendMessageW(window, LB_GETITEMRECT, field.index, reinterpret_cast<LPARAM>(&part)) == LB_ERR ||
        !IntersectRect(&part, &part, &client))
      return;
  }
  // Each of these draws its whole ground and text, so nothing is erased first: the value does not flicker.
  if (formHeld_)
    NoteChange(window, entry ? &part : nullptr);
  else
    InvalidateRect(window, entry ? &part : nullptr, FALSE);
}

void Win32Controls::RedrawMarked() {
  if (!marks_) return;
  for (const ItemField& field : ItemFields())
    if (marks_->Of(field) != ValueState::AsRead) RedrawMark(field);
}

std::optional<Control> Win32Controls::ControlOf(HWND window) const {
  for (const auto& [control, held] : windows_)
    if (held == window) return control;
  return std::nullopt;
}

std::optional<LRESULT> Win32Controls::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM: {
      const auto& entry = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const auto control = ControlOf(entry.hwndItem);
      if (!control) break;
      // A drop-down list's mark is on its closed field, not on the entries of its opened list.
      const bool marked = marks_ && (control == Control::lstItem || (entry.itemState & ODS_COMBOBOXEDIT));
      DrawEntry(entry, marked ? marks_->Of(*control, int(entry.itemID)) : ValueState::AsRead, highContrast_);
      return TRUE;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      const auto control = ControlOf(reinterpret_cast<HWND>(lParam));
      const bool value = control && (LayoutOf(*control).kind == ControlKind::TextBox ||
                                     (message == WM_CTLCOLORSTATIC && *control == Control::ckBow));
      if (!marks_ || !value) break;
      // The system's ground and brush, with the mark's colour for the text.
      const HDC dc = reinterpret_cast<HDC>(wParam);
      const LRESULT brush = DefWindowProcW(form_, message, wParam, lParam);
      if (const auto colour = MarkColour(marks_->Of(*control), GetBkColor(dc), highContrast_))
        SetTextColor(dc, *colour);
      return brush;
    }
    case WM_COMMAND:
      // Typing and picks change one control's value: its mark follows at once.
      if (HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == CBN_SELCHANGE)
        if (const auto control = ControlOf(reinterpret_cast<HWND>(lParam))) UpdateMarks(*control);
      break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      // The theme may have turned high contrast on or off, or changed the grounds the marks stand on.
      highContrast_ = HighContrastOn();
      RedrawMarked();
      break;
  }
  return std::nullopt;
}
