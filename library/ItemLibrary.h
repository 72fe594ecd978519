#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "item/ItemState.h"
#include "library/ItemTransfer.h"
#include "library/LibraryListing.h"
#include "library/LibraryPlatform.h"
#include "library/LibraryWindow.h"
#include "ui/Clipboard.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// The library window's logic: what it lists, which buttons can act, and what each does. It changes the
// main window only by filling the item on show, never the game; its boxes belong to the library window.
class ItemLibrary {
 public:
  ItemLibrary(LibraryPlatform& platform, LibraryWindow& window, FormControls& form, ItemState& state,
              Dialogs& dialogs, Clipboard& clipboard)
      : platform_(platform),
        window_(window),
        form_(form),
        state_(state),
        dialogs_(dialogs),
        clipboard_(clipboard) {}

  // Lists the folder into the window with the row of `rowName` selected, or else the first.
  void Open(std::string_view rowName = {});
  // A row was selected or no row is any more.
  void SelectionChanged();
  // A click on a column's header: the rows sorted by it, or the other way round when they already are.
  void SortBy(LibraryColumn column);

  // "存入当前物品(&A)"
  void Store();
  // "套用到当前物品(&P)", also Enter and a double click on a row, and "只套用附加属性(&T)": on success the
  // window closes, and AppliedNotice() holds what was filled.
  void Apply(ApplyScope scope);
  // "复制(&C)": the selected item on the clipboard as the text of its file, read again now.
  void Copy();
  // "从剪贴板存入(&B)": the item of the clipboard's text into the library, under a name asked for as a
  // store asks.
  void StoreFromClipboard();
  // "改名(&N)", "删除(&D)", "打开文件夹(&O)"
  void Rename();
  void Delete();
  void OpenFolder();

  // What an apply filled, for the main window to tell once the library has closed: a notice closed just
  // before the library would leave the focus of a window manager on neither, since it offers the focus
  // to the library while that closes. Nothing while no apply has filled the item.
  const std::optional<std::string>& AppliedNotice() const { return appliedNotice_; }
  // The name stored or renamed last, empty when none was; for the next opening to select.
  const std::string& LastNamed() const { return lastNamed_; }

 private:
  bool ShowsItem() const;
  const LibraryItem* SelectedItem() const;
  // Lists the folder again and selects the row of `name` when there is one, else the first.
  void Refresh(std::string_view name);
  void ShowRows(std::string_view name);
  void UpdateButtons();
  // Asks for a name, first proposing `proposal`, until the user gives one that a file can have in the
  // folder and, when a file of that name is there and is not `current`, agrees to replace it; nothing
  // on Cancel, or when no name can have a file in the folder.
  struct NameChoice {
    std::string name;
    bool replace = false;
  };
  std::optional<NameChoice> AskName(std::string_view prompt, std::string_view caption, std::string proposal,
                                    std::string_view current);
  bool MakeFolder();
  // Asks for a name for the item and writes it under that name.
  void StoreNamed(const StoredItem& item, const LocalTime& now);
  // Writes the item under the name chosen; false when a file of that name came meanwhile.
  bool StoreAs(const NameChoice& choice, const StoredItem& item);
  // The selected row's item as its file holds it now; nothing, after saying why, when the file has gone or
  // turned to no item since it was listed.
  std::optional<StoredItem> ReadSelected(const LibraryItem& row);
  void ShowFault(const ItemFileFault& fault, std::string_view fileName);

  LibraryPlatform& platform_;
  LibraryWindow& window_;
  FormControls& form_;
  ItemState& state_;
  Dialogs& dialogs_;
  Clipboard& clipboard_;
  LibraryListing listing_;
  LibraryOrder order_;
  std::optional<std::string> appliedNotice_;
  std::string lastNamed_;
};
