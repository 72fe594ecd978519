// How Win32Controls shows the marks on the item's values: the colours of the boxes' and the lists' texts,
// the red frames of boxes that cannot be saved, and which control is drawn again when a mark changes.
#include "app/form/Layout.h"
#include "app/form/MarkColours.h"
#include "app/win32/OwnerDrawnLists.h"
#include "app/win32/Win32Controls.h"

namespace {

bool HighContrastOn() {
  HIGHCONTRASTW theme{};
  theme.cbSize = sizeof theme;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof theme, &theme, 0) &&
         (theme.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

void Win32Controls::MarkValues(const ItemState& state) {
  marks_.emplace(*this, state);
  highContrast_ = HighContrastOn();
  for (const auto& [control, window] : windows_)
    if (LayoutOf(control).kind == ControlKind::TextBox)
      frames_.Attach(window, [this, box = control] { return marks_->Of(box) == ValueState::Unconvertible; });
  UpdateMarks();
}

void Win32Controls::UpdateMarks() {
  // While drawing is held the controls change on: the release takes every mark once they are done.
  if (!marks_ || holds_ > 0) return;
  for (const ItemField& field : marks_->Update()) RedrawMark(field);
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
  // A box draws its frame too, which is red while its value cannot be saved.
  if (formConcealed_)
    NoteChange(window, entry ? &part : nullptr);
  else if (RowOf(field.group).shown == Shown::Box)
    BoxFrames::Redraw(window);
  else
    InvalidateRect(window, entry ? &part : nullptr, FALSE);
}

void Win32Controls::RedrawMarked() {
  if (!marks_) return;
  for (const ItemField& field : ItemFields())
    if (marks_->Of(field) != ValueState::AsRead) RedrawMark(field);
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
        if (ControlOf(reinterpret_cast<HWND>(lParam))) UpdateMarks();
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
