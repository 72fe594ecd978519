/*
 * Builds the form's child windows from the layout table, then reads and changes them by their
 * Control value. Create has to run first: it fills the map of handles that the other methods look
 * up and keeps the font by which labels are measured. Texts are UTF-8 towards the program and
 * UTF-16 towards Windows. List boxes and drop-down lists share one set of methods through
 * ListMessage. The enabled flags are kept apart from the windows' own state, so that a container's
 * flag can reach what it holds.
 */
#include "app/Win32Controls.h"

#include <string>

#include "app/Layout.h"
#include "app/ScopedGdi.h"
#include "app/WideText.h"

namespace {

// The values of a check box's state are the button's own.
static_assert(int(CheckState::Unticked) == BST_UNCHECKED && int(CheckState::Ticked) == BST_CHECKED &&
              int(CheckState::Greyed) == BST_INDETERMINATE);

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
    case ControlKind::DropDownList:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::ListBox:
      // LBS_NOINTEGRALHEIGHT keeps the layout's exact height; without it the box shrinks to a
      // whole number of lines.
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox:
      // Three states, set by the program; ckBow_Click turns a click into ticked or unticked.
      return {L"BUTTON", BS_3STATE | WS_TABSTOP, 0};
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
  }
  // Reached only by a kind outside the cases above.
  return {L"STATIC", 0, 0};
}

// An opened drop-down list shows all the entries of the longest list, the arrow patterns.
constexpr int DroppedEntries = 9;

std::wstring TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  // The + 1 counts the string's own terminator, where the closing NUL is written.
  GetWindowTextW(window, text.data(), int(text.size()) + 1);
  return text;
}

// The size of one line of text in `font`, as drawn in `window`.
RECT TextSize(HWND window, HFONT font, const std::wstring& text) {
  const WindowDC dc(window);
  // Declared after the device context, so the old font is back in it before it is released.
  const SelectedObject selected(dc, font);
  RECT size{};
  // DT_CALCRECT draws nothing and only sets the rectangle; from zero, its right and bottom are the
  // width and height. DT_NOPREFIX counts an ampersand as a character, as the labels' SS_NOPREFIX
  // shows it.
  DrawTextW(dc, text.c_str(), int(text.size()), &size, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return size;
}

}  // namespace

bool Win32Controls::Create(HWND form, HFONT font, int dpi) {
  form_ = form;
  font_ = font;
  const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
  for (const ControlLayout& row : FormLayout()) {
    const TwipsRect rect = ClientRectOf(row.control);
    const int left = Pixels(rect.left, dpi);
    const int top = Pixels(rect.top, dpi);
    // Both edges are scaled before subtracting, so controls that meet in twips also meet in
    // pixels; a width scaled alone could round differently.
    const int width = Pixels(rect.left + rect.width, dpi) - left;
    int height = Pixels(rect.top + rect.height, dpi) - top;
    // A combo box's height includes its opened list: a 20-pixel row asks for 20 + 9 * 20 = 200.
    if (row.kind == ControlKind::DropDownList) height += DroppedEntries * height;
    const WindowClass windowClass = ClassOf(row);
    const std::string_view text = row.kind == ControlKind::TextBox ? StoredBoxText : row.caption;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | windowClass.style | (row.hidden ? 0 : WS_VISIBLE);
    HWND window = CreateWindowExW(
        windowClass.exStyle, windowClass.name, Wide(text).c_str(), style, left, top, width, height, form,
        reinterpret_cast<HMENU>(INT_PTR{ControlIdOf(row.control)}), instance, nullptr);
    if (!window) return false;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    windows_[row.control] = window;
    enabled_[row.control] = true;
    // Needs the handle already in windows_, since FitCaption looks it up there.
    if (row.kind == ControlKind::Label) FitCaption(row.control);
  }
  // Children are created in tab order, the first on top. The containers go beneath everything they hold,
  // the outermost lowest, so that they paint only around it.
  for (Control container : {Control::frmBow, Control::Picture1, Control::FrmHero})
    SetWindowPos(Window(container), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

HWND Win32Controls::Window(Control control) const {
  auto it = windows_.find(control);
  return it == windows_.end() ? nullptr : it->second;
}

// Every window is updated, as the control may be a container whose flag decides for others.
void Win32Controls::SetEnabled(Control control, bool enabled) {
  enabled_[control] = enabled;
  ApplyEnabled();
}

// The control's own flag only, whatever its containers say; one without a flag counts as enabled.
bool Win32Controls::Enabled(Control control) const {
  auto it = enabled_.find(control);
  return it == enabled_.end() || it->second;
}

// Climbs from container to container until there is none; the control's own flag is not looked at.
bool Win32Controls::InsideEnabled(Control control) const {
  for (auto container = ContainerOf(control); container; container = ContainerOf(*container))
    if (!Enabled(*container)) return false;
  return true;
}

void Win32Controls::ApplyEnabled() {
  HWND focus = GetFocus();
  for (const auto& [control, window] : windows_)
    EnableWindow(window, Enabled(control) && InsideEnabled(control));
  // A disabled control cannot keep the focus: it moves on in tab order, as in a dialog.
  if (focus && IsChild(form_, focus) && !IsWindowEnabled(focus)) {
    // The search can come back to a disabled control when no other fits; the form itself then
    // takes the focus.
    HWND next = GetNextDlgTabItem(form_, focus, FALSE);
    SetFocus(next && IsWindowEnabled(next) ? next : form_);
  }
}

std::string Win32Controls::Text(Control control) const { return Utf8(TextOf(Window(control))); }

void Win32Controls::SetText(Control control, std::string_view text) {
  SetWindowTextW(Window(control), Wide(text).c_str());
  if (LayoutOf(control).kind == ControlKind::Label) FitCaption(control);
}

// Resizes the label to its present caption, keeping its place and its position in the stacking
// order.
void Win32Controls::FitCaption(Control label) {
  HWND window = Window(label);
  const std::wstring caption = TextOf(window);
  const RECT size = TextSize(window, font_, caption);
  SetWindowPos(window, nullptr, 0, 0, size.right, size.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Sends the list box or combo box form of one request, chosen by the control's kind; both take the
// same parameters.
LRESULT Win32Controls::ListMessage(Control list, UINT listBoxMessage, UINT comboBoxMessage, WPARAM wParam,
                                   LPARAM lParam) const {
  const bool listBox = LayoutOf(list).kind == ControlKind::ListBox;
  return SendMessageW(Window(list), listBox ? listBoxMessage : comboBoxMessage, wParam, lParam);
}

// Neither list style sorts, so the entry goes to the end.
void Win32Controls::AddItem(Control list, std::string_view entry) {
  const std::wstring text = Wide(entry);
  ListMessage(list, LB_ADDSTRING, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Controls::RemoveItem(Control list, int index) {
  ListMessage(list, LB_DELETESTRING, CB_DELETESTRING, index);
}

void Win32Controls::Clear(Control list) { ListMessage(list, LB_RESETCONTENT, CB_RESETCONTENT); }

int Win32Controls::ListCount(Control list) const { return int(ListMessage(list, LB_GETCOUNT, CB_GETCOUNT)); }

std::string Win32Controls::ListText(Control list, int index) const {
  // Keeps the error value -1 from being taken for a text length below.
  if (index < 0 || index >= ListCount(list)) return {};
  std::wstring text(ListMessage(list, LB_GETTEXTLEN, CB_GETLBTEXTLEN, index), L'\0');
  // The length asked for first may exceed the text, so the string is cut to the count really
  // copied.
  text.resize(ListMessage(list, LB_GETTEXT, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return Utf8(text);
}

void Win32Controls::SetListText(Control list, int index, std::string_view entry) {
  if (index < 0 || index >= ListCount(list)) return;
  // The list has no way to change an entry in place: it is replaced, keeping selection and scrolling.
  const int selected = ListIndex(list);
  // Read before the deletion, which can change both the selection and the scrolling.
  const LRESULT top = ListMessage(list, LB_GETTOPINDEX, CB_GETTOPINDEX);
  const std::wstring text = Wide(entry);
  ListMessage(list, LB_DELETESTRING, CB_DELETESTRING, index);
  ListMessage(list, LB_INSERTSTRING, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  // Deleting the selected entry leaves nothing selected.
  if (selected == index) SetListIndex(list, index);
  // Comes last, because selecting an entry may scroll it into view.
  ListMessage(list, LB_SETTOPINDEX, CB_SETTOPINDEX, top);
}

// Gives -1 when nothing is selected, the error value of both kinds of list.
int Win32Controls::ListIndex(Control list) const {
  return int(ListMessage(list, LB_GETCURSEL, CB_GETCURSEL));
}

// An index out of range clears the selection. Windows sends the form no selection notice for a
// change made this way.
void Win32Controls::SetListIndex(Control list, int index) {
  if (index < 0 || index >= ListCount(list)) index = -1;
  ListMessage(list, LB_SETCURSEL, CB_SETCURSEL, index);
}

void Win32Controls::SetRedraw(Control list, bool redraw) {
  HWND window = Window(list);
  SendMessageW(window, WM_SETREDRAW, redraw, 0);
  // What changed while drawing was off has not been painted, so the whole list is painted anew.
  if (redraw) InvalidateRect(window, nullptr, TRUE);
}

CheckState Win32Controls::Check(Control box) const {
  // The plain cast relies on the static_assert at the top.
  return CheckState(SendMessageW(Window(box), BM_GETCHECK, 0, 0));
}

// Sets the state without a click notice to the form, so no click handler runs because of it.
void Win32Controls::SetCheck(Control box, CheckState state) {
  SendMessageW(Window(box), BM_SETCHECK, WPARAM(state), 0);
}

void Win32Controls::SetCaption(std::string_view caption) { SetWindowTextW(form_, Wide(caption).c_str()); }
