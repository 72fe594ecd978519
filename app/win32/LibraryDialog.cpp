#include "app/win32/LibraryDialog.h"

#include <commctrl.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/form/FormEvents.h"
#include "app/form/Layout.h"
#include "app/win32/CommonControls.h"
#include "app/win32/ExeDirectory.h"
#include "app/win32/LibraryFolder.h"
#include "app/win32/ModalDialog.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Clipboard.h"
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
constexpr int DialogHeight = 5640;
constexpr int ButtonLeft = 6540, ButtonWidth = 1740, ButtonHeight = 375;
constexpr DWORD Button = BS_PUSHBUTTON | WS_TABSTOP;
// The buttons in groups: storing, using an item, the file itself, the folder, and closing at the bottom.
constexpr std::array<Part, 12> Parts = {{
    {{IDC_LIBRARY_LABEL, L"STATIC", SS_LEFT, 0, 120, 120, 3000, 240}, ListLabelText},
    {{IDC_LIBRARY_LIST, WC_LISTVIEWW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
      WS_EX_CLIENTEDGE, 120, 390, 6300, 4500},
     ""},
    {{IDC_LIBRARY_STORE, L"BUTTON", Button, 0, ButtonLeft, 390, ButtonWidth, ButtonHeight}, StoreButtonText},
    {{IDC_LIBRARY_FROM_CLIPBOARD, L"BUTTON", Button, 0, ButtonLeft, 825, ButtonWidth, ButtonHeight},
     StoreFromClipboardButtonText},
    {{IDOK, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, ButtonLeft, 1395, ButtonWidth, ButtonHeight},
     ApplyButtonText},
    {{IDC_LIBRARY_ATTRS, L"BUTTON", Button, 0, ButtonLeft, 1830, ButtonWidth, ButtonHeight},
     ApplyAttrsButtonText},
    {{IDC_LIBRARY_COPY, L"BUTTON", Button, 0, ButtonLeft, 2265, ButtonWidth, ButtonHeight}, CopyButtonText},
    {{IDC_LIBRARY_RENAME, L"BUTTON", Button, 0, ButtonLeft, 2835, ButtonWidth, ButtonHeight},
     RenameButtonText},
    {{IDC_LIBRARY_DELETE, L"BUTTON", Button, 0, ButtonLeft, 3270, ButtonWidth, ButtonHeight},
     DeleteButtonText},
    {{IDC_LIBRARY_FOLDER, L"BUTTON", Button, 0, ButtonLeft, 3840, ButtonWidth, ButtonHeight},
     OpenFolderButtonText},
    {{IDCANCEL, L"BUTTON", Button, 0, ButtonLeft, 4515, ButtonWidth, ButtonHeight}, CloseButtonText},
    {{IDC_LIBRARY_STATUS, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, 120, 4980, 6300, 540}, ""},
}};

struct Column {
  std::string_view title;
  int width;  // twips
};
// In the order of LibraryColumn.
constexpr std::array<Column, 4> Columns = {
    {{NameColumn, 2460}, {KindColumn, 720}, {ColourColumn, 720}, {StoredAtColumn, 2040}}};
// The hint of an empty list stands this far below its header, in twips.
constexpr int EmptyHintDrop = 240;

// In the order of LibraryButton.
constexpr int ButtonIds[int(LibraryButton::Count)] = {
    IDC_LIBRARY_STORE,  IDC_LIBRARY_FROM_CLIPBOARD, IDOK,
    IDC_LIBRARY_ATTRS,  IDC_LIBRARY_COPY,           IDC_LIBRARY_RENAME,
    IDC_LIBRARY_DELETE, IDC_LIBRARY_FOLDER};

std::wstring LibraryPath() { return Wide(PathInFolder(ExeDirectory(), LibraryFolderName)); }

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
  // The marks are drawn by comctl32 6, which XP has too; an older one keeps the bits and draws none.
  void ShowSort(LibraryColumn column, bool descending) override {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
    for (int index = 0; index < int(Columns.size()); ++index) {
      HDITEMW item{};
      item.mask = HDI_FORMAT;
      SendMessageW(header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
      item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
      if (index == int(column)) item.fmt |= descending ? HDF_SORTDOWN : HDF_SORTUP;
      SendMessageW(header, HDM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
    }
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

// The name stored or renamed last in this run, whose row the library selects when it opens again.
std::string lastNamed;

// One showing of the library, from its start to its end.
class LibraryDialog : public ModalDialog {
 public:
  LibraryDialog(FormControls& controls, ItemState& state)
      : ModalDialog(Wide(LibraryTitle), DialogWidth, DialogHeight),
        library_(folder_, window_, controls, state, boxes_, clipboard_) {}

  const std::optional<std::string>& AppliedNotice() const { return library_.AppliedNotice(); }
  const std::string& LastNamed() const { return library_.LastNamed(); }

 private:
  bool Create() override {
    boxes_.SetOwner(Window(), BoxPlace::CentredOverTheOwner);
    folder_.SetOwner(Window());
    clipboard_.SetOwner(Window());
    for (const Part& part : Parts)
      if (!Add(part.place, Wide(part.text))) return false;
    window_.Attach(Window());
    HWND list = window_.List();
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < int(Columns.size()); ++column) {
      const std::wstring title = Wide(Columns[column].title);
      LVCOLUMNW header{};
      header.mask = LVCF_TEXT | LVCF_WIDTH;
      header.pszText = const_cast<wchar_t*>(title.c_str());
      header.cx = Pixels(Columns[column].width, Dpi());
      if (SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header)) < 0) {
        Failed();
        return false;
      }
    }
    return true;
  }
  void Start() override {
    library_.Open(lastNamed);
    SetFocus(window_.List());
  }
  void Command(int id, int code) override {
    if (code != BN_CLICKED) return;
    switch (id) {
      case IDOK:
        return library_.Apply(ApplyScope::WholeItem);
      case IDC_LIBRARY_ATTRS:
        return library_.Apply(ApplyScope::AttrsOnly);
      case IDC_LIBRARY_STORE:
        return library_.Store();
      case IDC_LIBRARY_FROM_CLIPBOARD:
        return library_.StoreFromClipboard();
      case IDC_LIBRARY_COPY:
        return library_.Copy();
      case IDC_LIBRARY_RENAME:
        return library_.Rename();
      case IDC_LIBRARY_DELETE:
        return library_.Delete();
      case IDC_LIBRARY_FOLDER:
        return library_.OpenFolder();
      case IDCANCEL:
        return End(IDCANCEL);
    }
  }
  std::optional<LRESULT> Notify(const NMHDR& header) override {
    if (header.idFrom != IDC_LIBRARY_LIST) return std::nullopt;
    switch (header.code) {
      case LVN_ITEMCHANGED:
        if (!window_.Filling() && (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE))
          library_.SelectionChanged();
        break;
      case NM_DBLCLK:
        if (reinterpret_cast<const NMITEMACTIVATE&>(header).iItem >= 0) library_.Apply(ApplyScope::WholeItem);
        break;
      case LVN_COLUMNCLICK:
        library_.SortBy(LibraryColumn(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem));
        break;
      case NM_CUSTOMDRAW:
        return DrawEmptyHint(reinterpret_cast<const NMLVCUSTOMDRAW&>(header).nmcd);
    }
    return std::nullopt;
  }

  // A list without rows says, below its header, what fills it.
  LRESULT DrawEmptyHint(const NMCUSTOMDRAW& draw) const {
    HWND list = window_.List();
    if (SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) > 0) return CDRF_DODEFAULT;
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYPOSTPAINT;
    if (draw.dwDrawStage != CDDS_POSTPAINT) return CDRF_DODEFAULT;
    RECT area{}, header{};
    GetClientRect(list, &area);
    GetWindowRect(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), &header);
    area.top += header.bottom - header.top + Pixels(EmptyHintDrop, Dpi());
    const SelectedObject font(draw.hdc, FormFont());
    SetBkMode(draw.hdc, TRANSPARENT);
    SetTextColor(draw.hdc, GetSysColor(COLOR_GRAYTEXT));
    const std::wstring hint = Wide(EmptyListText);
    DrawTextW(draw.hdc, hint.c_str(), int(hint.size()), &area, DT_CENTER | DT_WORDBREAK);
    return CDRF_DODEFAULT;
  }

  Win32Files files_;
  LibraryFolder folder_{LibraryPath(), files_};
  Win32LibraryWindow window_;
  Win32Dialogs boxes_;
  Win32Clipboard clipboard_;
  ItemLibrary library_;
};

}  // namespace

bool ShowItemLibrary(HWND form, FormControls& controls, ItemState& state) {
  InitListViews();
  LibraryDialog library(controls, state);
  const INT_PTR answer = library.Show(form);
  Win32Dialogs boxes;
  boxes.SetOwner(form);
  if (answer == -1) boxes.ShowFailure(LibraryFailedText, library.Error());
  if (!library.LastNamed().empty()) lastNamed = library.LastNamed();
  const std::optional<std::string>& notice = library.AppliedNotice();
  if (notice) boxes.MsgBox(*notice, MessageStyle::Information);
  return notice.has_value();
}
