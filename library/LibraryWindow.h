#pragma once

#include <string>
#include <string_view>
#include <vector>

// The buttons of the library's window; "关闭" is always there.
enum class LibraryButton {
  Store,
  StoreFromClipboard,
  Apply,
  ApplyAttrs,
  Copy,
  Rename,
  Delete,
  OpenFolder,
  Count
};

// The columns of the list, "名称", "种类", "颜色", "存入时间", by which it sorts.
enum class LibraryColumn { Name, Kind, Colour, StoredAt };

// One row of the list, its columns in order.
struct LibraryRow {
  std::string name, kind, colour, storedAt;
  bool operator==(const LibraryRow&) const = default;
};

// What the library's logic may do with its window. Texts are UTF-8.
class LibraryWindow {
 public:
  virtual ~LibraryWindow() = default;

  // Fills the list anew with its drawing held, then draws it once; selects and focuses row `selected`
  // (-1: none) and scrolls it into view. A list without rows says what to do to fill it.
  virtual void ShowRows(const std::vector<LibraryRow>& rows, int selected) = 0;
  // Marks the column's header as the one the rows are sorted by, ascending or descending.
  virtual void ShowSort(LibraryColumn column, bool descending) = 0;
  // -1 when no row is selected.
  virtual int Selected() const = 0;
  virtual void SetEnabled(LibraryButton button, bool enabled) = 0;
  // The line below the list.
  virtual void SetStatus(std::string_view text) = 0;
  // Ends the window once the handler that asks returns.
  virtual void Close() = 0;
};
