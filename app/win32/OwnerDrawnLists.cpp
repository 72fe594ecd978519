#include "app/win32/OwnerDrawnLists.h"

#include <string>

#include "app/form/MarkColours.h"
#include "app/win32/ScopedGdi.h"

namespace {

std::wstring EntryText(const DRAWITEMSTRUCT& entry) {
  const bool combo = entry.CtlType == ODT_COMBOBOX;
  std::wstring text(SendMessageW(entry.hwndItem, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, entry.itemID, 0),
                    L'\0');
  text.resize(SendMessageW(entry.hwndItem, combo ? CB_GETLBTEXT : LB_GETTEXT, entry.itemID,
                           reinterpret_cast<LPARAM>(text.data())));
  return text;
}

// The device context's colours, put back at the end of the scope for the entries drawn after this one.
class KeptColours {
 public:
  explicit KeptColours(HDC dc) : dc_(dc), ground_(GetBkColor(dc)), text_(GetTextColor(dc)) {}
  ~KeptColours() {
    SetBkColor(dc_, ground_);
    SetTextColor(dc_, text_);
  }
  KeptColours(const KeptColours&) = delete;
  KeptColours& operator=(const KeptColours&) = delete;

 private:
  HDC dc_;
  COLORREF ground_, text_;
};

}  // namespace

int EntryHeight(HFONT font) {
  const UniqueMemoryDc dc = ScreenMemoryDc();
  const SelectedObject selected(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

void DrawEntry(const DRAWITEMSTRUCT& entry, ValueState mark, bool highContrast) {
  const HDC dc = entry.hDC;
  const KeptColours kept(dc);
  const bool focusCue = (entry.itemState & ODS_FOCUS) && !(entry.itemState & ODS_NOFOCUSRECT);
  const bool selected = entry.itemState & ODS_SELECTED;
  const bool disabled = entry.itemState & ODS_DISABLED;
  const COLORREF ground = selected ? GetSysColor(COLOR_HIGHLIGHT) : GetBkColor(dc);
  COLORREF text = selected   ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                  : disabled ? GetSysColor(COLOR_GRAYTEXT)
                             : GetTextColor(dc);
  if (const auto marked = MarkColour(mark, ground, highContrast); marked && !disabled) text = *marked;
  SetBkColor(dc, ground);
  SetTextColor(dc, text);
  // No entry, as in an empty list or a drop-down list with none selected: only the ground and the focus.
  const std::wstring shown = entry.itemID == UINT(-1) ? std::wstring() : EntryText(entry);
  // The closed field of a drop-down list sets its text one pixel lower than the entries of a list.
  const int top = entry.rcItem.top + ((entry.itemState & ODS_COMBOBOXEDIT) ? 1 : 0);
  ExtTextOutW(dc, entry.rcItem.left + 1, top, ETO_OPAQUE | ETO_CLIPPED, &entry.rcItem, shown.c_str(),
              UINT(shown.size()), nullptr);
  // Red as a box's frame is for a value that cannot be saved, whatever the theme's colours.
  if (mark == ValueState::Unconvertible && !disabled) {
    const UniqueGdiObject<HBRUSH> red(CreateSolidBrush(UnconvertibleFrameColour));
    FrameRect(dc, &entry.rcItem, red);
  }
  if (focusCue) DrawFocusRect(dc, &entry.rcItem);
}
