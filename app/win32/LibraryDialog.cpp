#include "app/win32/LibraryDialog.h"

#include <commctrl.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/form/Layout.h"
#include "app/win32/BareDialog.h"
#include "app/win32/CommonControls.h"
#include "app/win32/LibraryFolder.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Dialogs.h"
#include "app/win32/Win32Metrics.h"
#include "library/ItemLibrary.h"
#include "library/LibraryMessages.h"
#include "resources/resource.h"

namespace {

// The window in twips: the label and the list at the left, the status line below, the buttons at the
// right. Made in this order, which is the order of Tab.
struct Part {
  DialogPart place;
  std::string_view text;
};
constexpr int DialogWidth = 8400;
constexpr int DialogHeight = 5160;
constexpr int ButtonLeft = 6540, ButtonWidth = 1740, ButtonHeight = 375;
constexpr DWORD Button = BS_PUSHBUTTON | WS_TABSTOP;
constexpr std::array<Part, 10> Parts = {{
    {{IDC_LIBRARY_LABEL, L"STATIC", SS_LEFT, 0, 120, 120, 3000, 240}, ListLabelText},
    {{IDC_LIBRARY_LIST, WC_LISTVIEWW,
      LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_TABSTOP, WS_EX_CLIENTEDGE, 120,
      390, 6300, 4020},
     ""},
    {{IDC_LIBRARY_STORE, L"BUTTON", Button, 0, ButtonLeft, 390, ButtonWidth, ButtonHeight}, StoreButtonText},
    {{IDOK, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, ButtonLeft, 825, ButtonWidth, ButtonHeight},
     ApplyButtonText},
    {{IDC_LIBRARY_ATTRS, L"BUTTON", Button, 0, ButtonLeft, 1260, ButtonWidth, ButtonHeight},
     ApplyAttrsButtonText},
    {{IDC_LIBRARY_RENAME, L"BUTTON", Button, 0, ButtonLeft, 1830, ButtonWidth, ButtonHeight},
     RenameButtonText},
    {{IDC_LIBRARY_DELETE, L"BUTTON", Button, 0, ButtonLeft, 2265, ButtonWidth, ButtonHeight},
     DeleteButtonText},
    {{IDC_LIBRARY_FOLDER, L"BUTTON", Button, 0, ButtonLeft, 2835, ButtonWidth, ButtonHeight},
     OpenFolderButtonText},
    {{IDCANCEL, L"BUTTON", Button, 0, ButtonLeft, 4035, ButtonWidth, ButtonHeight}, CloseButtonText},
    {{IDC_LIBRARY_STATUS, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, 120, 4500, 6300, 540}, ""},
}};

struct Column {
  std::string_view title;
  int width;  // twips
};
constexpr std::array<Column, 4> Columns = {
    {{NameColumn, 2460}, {KindColumn, 720}, {ColourColumn, 720}, {StoredAtColumn, 2040}}};

constexpr int ButtonIds[int(LibraryButton::Count)] = {
    IDC_LIBRARY_STORE, IDOK, IDC_LIBRARY_ATTRS, IDC_LIBRARY_RENAME, IDC_LIBRARY_DELETE, IDC_LIBRARY_FOLDER};

std::wstring LibraryPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
  return path.substr(0, path.find_last_of(L'\\') + 1) + Wide(LibraryFolderName);
}

// List views are asked for once, before the first of them.
void InitListViews() {
  static bool done = false;
  if (done) return;
  done = true;
  InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
}

class Win32LibraryWindow : public LibraryWindow {
 public:
  void Attach(HWND dialog) {
    dialog_ = dialog;
    list_ = GetDlgItem(dialog, IDC_LIBRARY_LIST);
  }
  HWND List() const { return list_; }
  bool Filling() const { return filling_; }

  void ShowRows(const std::vector<LibraryRow>& rows, int selected) override {
    filling_ = true;
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    SendMessageW(list_, LVM_SETITEMCOUNT, rows.size(), 0);
    for (int row = 0; row < int(rows.size()); ++row) {
      const std::wstring texts[] = {Wide(rows[row].name), Wide(rows[row].kind), Wide(rows[row].colour),
                                    Wide(rows[row].storedAt)};
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = row;
      item.pszText = const_cast<wchar_t*>(texts[0].c_str());
      SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      for (int column = 1; column < int(Columns.size()); ++column) {
        item.iSubItem = column;
        item.pszText = const_cast<wchar_t*>(texts[column].c_str());
        SendMessageW(list_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
      }
    }
    if (selected >= 0) {
      LVITEMW state{};
      state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(list_, LVM_SETITEMSTATE, selected, reinterpret_cast<LPARAM>(&state));
      SendMessageW(list_, LVM_ENSUREVISIBLE, selected, FALSE);
    }
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
    filling_ = false;
  }
  int Selected() const override {
    return int(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
  }
  void SetEnabled(LibraryButton button, bool enabled) override {
    HWND window = GetDlgItem(dialog_, ButtonIds[int(button)]);
    // A button greyed under the keyboard focus would leave the keys nowhere to go.
    if (!enabled && GetFocus() == window) SendMessageW(dialog_, WM_NEXTDLGCTL, WPARAM(list_), TRUE);
    EnableWindow(window, enabled);
  }
  void SetStatus(std::string_view text) override {
    SetWindowTextW(GetDlgItem(dialog_, IDC_LIBRARY_STATUS), Wide(text).c_str());
  }
  void Close() override { EndDialog(dialog_, IDOK); }

 private:
  HWND dialog_ = nullptr;
  HWND list_ = nullptr;
  bool filling_ = false;
};

// What one showing of the library holds, from its start to its end.
struct LibrarySession {
  LibrarySession(FormControls& controls, ItemState& state)
      : library(folder, window, controls, state, boxes) {}

  LibraryFolder folder{LibraryPath()};
  Win32LibraryWindow window;
  Win32Dialogs boxes;
  ItemLibrary library;
  DWORD error = 0;  // why a part of the window could not be made
};

bool LayOut(HWND dialog, LibrarySession& session) {
  const int dpi = SystemDpi();
  SetWindowTextW(dialog, Wide(LibraryTitle).c_str());
  for (const Part& part : Parts)
    if (!AddDialogPart(dialog, part.place, Wide(part.text), dpi)) return false;
  session.window.Attach(dialog);
  HWND list = session.window.List();
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (int column = 0; column < int(Columns.size()); ++column) {
    const std::wstring title = Wide(Columns[column].title);
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT | LVCF_WIDTH;
    header.pszText = const_cast<wchar_t*>(title.c_str());
    header.cx = Pixels(Columns[column].width, dpi);
    if (SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header)) < 0) return false;
  }
  // Centred on the main window, with the client area of the layout.
  const SIZE frame = DialogFrame(dialog, DialogWidth, DialogHeight, dpi);
  RECT owner{};
  GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
  SetWindowPos(dialog, nullptr, (owner.left + owner.right - frame.cx) / 2,
               (owner.top + owner.bottom - frame.cy) / 2, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void Command(HWND dialog, LibrarySession& session, int id) {
  ItemLibrary& library = session.library;
  switch (id) {
    case IDOK:
      return library.Apply(ApplyScope::WholeItem);
    case IDC_LIBRARY_ATTRS:
      return library.Apply(ApplyScope::AttrsOnly);
    case IDC_LIBRARY_STORE:
      return library.Store();
    case IDC_LIBRARY_RENAME:
      return library.Rename();
    case IDC_LIBRARY_DELETE:
      return library.Delete();
    case IDC_LIBRARY_FOLDER:
      return library.OpenFolder();
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return;
  }
}

void Notify(LibrarySession& session, const NMHDR& header) {
  if (header.idFrom != IDC_LIBRARY_LIST) return;
  if (header.code == LVN_ITEMCHANGED && !session.window.Filling() &&
      (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE))
    session.library.SelectionChanged();
  else if (header.code == NM_DBLCLK && reinterpret_cast<const NMITEMACTIVATE&>(header).iItem >= 0)
    session.library.Apply(ApplyScope::WholeItem);
}

INT_PTR CALLBACK LibraryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* session = reinterpret_cast<LibrarySession*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      session = reinterpret_cast<LibrarySession*>(lParam);
      session->boxes.SetOwner(dialog);
      session->folder.SetOwner(dialog);
      if (!LayOut(dialog, *session)) {
        session->error = GetLastError();
        EndDialog(dialog, -1);
        return FALSE;
      }
      session->library.Open();
      SetFocus(session->window.List());
      return FALSE;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) Command(dialog, *session, LOWORD(wParam));
      return TRUE;
    case WM_NOTIFY:
      Notify(*session, *reinterpret_cast<const NMHDR*>(lParam));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

bool ShowItemLibrary(HWND form, FormControls& controls, ItemState& state) {
  InitListViews();
  LibrarySession session(controls, state);
  static const BareDialog box;
  const INT_PTR answer =
      DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE)),
                              &box.dialog, form, LibraryProc, reinterpret_cast<LPARAM>(&session));
  Win32Dialogs boxes;
  boxes.SetOwner(form);
  if (answer == -1) boxes.ShowFailure(LibraryFailedText, session.error ? session.error : GetLastError());
  const std::optional<std::string>& notice = session.library.AppliedNotice();
  if (notice) boxes.MsgBox(*notice, MessageStyle::Information);
  return notice.has_value();
}
