// How Win32Controls holds the drawing of the window while a handler changes many of its controls, so that
// each changed control is drawn once, as it then is, when the last hold is released.
#include <string>

#include "app/form/Layout.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/Win32Controls.h"

namespace {

// Marks a window visible or not as WM_SETREDRAW does, by its style alone: nothing is drawn or erased.
void MarkVisible(HWND window, bool visible) {
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  SetWindowLongW(window, GWL_STYLE, visible ? style | WS_VISIBLE : style & ~WS_VISIBLE);
}

}  // namespace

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

// While drawing is held, the controls change without drawing anything in between, and the release
// draws each changed control once, as it then is. Most controls can be left to themselves: a box only
// marks itself to be painted when its text changes, and a control whose enabled state changes at the
// release draws itself then. A control that would draw at once, such as a list being filled or a check
// box, is marked not visible itself until the release (Conceal). Only a label changes its size as
// well, leaving ground for the form to paint: then the whole form is concealed (ConcealForm).
void Win32Controls::HoldDrawing() { ++holds_; }

void Win32Controls::ReleaseDrawing() {
  if (--holds_ > 0) return;
  // A control that loses the focus and its state draws at each of the two: it is concealed until both are
  // done. A frame around it that changes its state too would draw over it meanwhile: then the form is.
  const auto focused = ControlOf(GetFocus());
  const bool focusedChanges = focused && StateChanges(*focused) && IsWindowVisible(Window(*focused));
  if (focusedChanges && !formConcealed_ && FrameChanges(*focused)) ConcealForm();
  if (formConcealed_) {
    ApplyEnabled();
    ApplyFocus();
    UpdateMarks();
    ShowConcealed();
    formConcealed_ = false;
    MarkVisible(form_, true);
    keptContexts_.clear();
    PaintChanges();
    return;
  }
  UpdateMarks();
  // The windows concealed are shown before the states change, so that a frame that draws itself then draws
  // around them, not over them.
  ShowConcealed();
  if (focusedChanges) Conceal(Window(*focused));
  ApplyEnabled();
  ApplyFocus();
  ShowConcealed();
  changed_.clear();
  RedrawWindow(form_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Controls::BeforeChange(HWND window, HeldChange change) {
  if (holds_ == 0) return;
  NoteChange(window);
  // What cannot be seen draws nothing, and a concealed form conceals everything.
  if (formConcealed_ || change == HeldChange::Later || !IsWindowVisible(window)) return;
  if (change == HeldChange::Ground)
    ConcealForm();
  else
    Conceal(window);
}

// Marking a window not visible, as WM_SETREDRAW does, rather than sending that message: it would also
// drop what was still waiting to be painted, such as the buttons that the click moved the focus between.
// What the window showed stays on the screen until the release draws it afresh.
void Win32Controls::Conceal(HWND window) {
  for (const ConcealedWindow& concealed : concealed_)
    if (concealed.window == window) return;
  concealed_.push_back({window, std::make_unique<WindowDC>(window)});
  MarkVisible(window, false);
}

void Win32Controls::ShowConcealed() {
  for (const ConcealedWindow& concealed : concealed_) {
    MarkVisible(concealed.window, true);
    // A control about to take another state draws itself afresh then, with all that changed.
    if (!StateChanges(*ControlOf(concealed.window)))
      RedrawWindow(concealed.window, nullptr, nullptr, FullRedraw & ~RDW_UPDATENOW);
  }
  concealed_.clear();
}

// Every control is a child of the form, so holding the form holds them all: the release draws afresh
// where they changed.
void Win32Controls::ConcealForm() {
  TakeContexts();
  MarkVisible(form_, false);
  formConcealed_ = true;
}

// When a window's visibility changes, Wine lets go of the device context that it and each window inside
// it keep from their last paint, at three calls to its server each; a context in use is only marked out
// of date, at one call when it is taken. So a hold takes them for the length of the two changes.
void Win32Controls::TakeContexts() {
  keptContexts_.push_back(std::make_unique<WindowDC>(form_));
  for (const auto& [control, window] : windows_) keptContexts_.push_back(std::make_unique<WindowDC>(window));
}

void Win32Controls::NoteChange(HWND window, const RECT* part) {
  if (holds_ == 0 && !formConcealed_) return;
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
