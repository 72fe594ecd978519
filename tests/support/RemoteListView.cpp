/*
 * Reads a list view and its header in another process by sending them messages. Where a message
 * takes a pointer, a RemoteBuffer supplies memory in the target's process: the request is written
 * there if the message needs one, the message is sent with the buffer's address, and the answer is
 * copied back. Rectangles come back in the coordinates of the window that answered and are turned
 * into screen coordinates last.
 */
#include "support/RemoteListView.h"

#include <commctrl.h>

#include <stdexcept>

#include "app/win32/WideText.h"
#include "support/RemoteWindow.h"

namespace {

// Memory in the process of a window, as long as this lives.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND window, std::size_t size) : size_(size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    // Covers both failures, since address_ also stays null when the process could not be opened.
    if (!address_) throw std::runtime_error("no memory in the list's process");
  }
  ~RemoteBuffer() {
    // MEM_RELEASE requires a size of 0 and frees the whole block.
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  // The address is valid only in the other process: it may go into a message, but here the memory
  // is reached through Read and Write.
  LPARAM At(std::size_t offset = 0) const {
    return reinterpret_cast<LPARAM>(static_cast<char*>(address_) + offset);
  }
  void Write(const void* bytes, std::size_t size, std::size_t offset = 0) const {
    if (offset + size > size_ ||
        !WriteProcessMemory(process_, reinterpret_cast<void*>(At(offset)), bytes, size, nullptr))
      throw std::runtime_error("cannot write into the list's process");
  }
  void Read(void* bytes, std::size_t size, std::size_t offset = 0) const {
    if (offset + size > size_ ||
        !ReadProcessMemory(process_, reinterpret_cast<void*>(At(offset)), bytes, size, nullptr))
      throw std::runtime_error("cannot read from the list's process");
  }

 private:
  std::size_t size_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

constexpr int TextRoom = 512;  // characters

HWND HeaderOf(HWND list) { return reinterpret_cast<HWND>(SendWithTimeout(list, LVM_GETHEADER)); }

RECT ToScreen(HWND window, RECT rect) {
  // Treats the rectangle as two points, its top left and bottom right corners; a null target
  // stands for the screen.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

std::vector<std::string> ListViewColumn(HWND list, int column) {
  // The item comes first and its text right behind it, at offset sizeof(LVITEMW), where pszText
  // points.
  const RemoteBuffer buffer(list, sizeof(LVITEMW) + TextRoom * sizeof(wchar_t));
  std::vector<std::string> texts;
  const int rows = int(SendWithTimeout(list, LVM_GETITEMCOUNT));
  for (int row = 0; row < rows; ++row) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = reinterpret_cast<wchar_t*>(buffer.At(sizeof item));
    item.cchTextMax = TextRoom;
    buffer.Write(&item, sizeof item);
    // The answer is the number of characters without the closing zero, at most 511 with this room.
    // Five characters mean that 10 bytes are read back.
    const auto length = std::size_t(SendWithTimeout(list, LVM_GETITEMTEXTW, row, buffer.At()));
    std::wstring text(length, L'\0');
    buffer.Read(text.data(), length * sizeof(wchar_t), sizeof item);
    texts.push_back(Utf8(text));
  }
  return texts;
}

int ListViewSelection(HWND list) {
  // Starting from -1 searches from the first row on, so with several rows selected the first is
  // returned.
  return int(SendWithTimeout(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

bool ListViewRowFocused(HWND list, int row) {
  return (SendWithTimeout(list, LVM_GETITEMSTATE, row, LVIS_FOCUSED) & LVIS_FOCUSED) != 0;
}

RECT ListViewRowRect(HWND list, int row) {
  const RemoteBuffer buffer(list, sizeof(RECT));
  // The left field carries the request on the way in, here the bounds of the whole row, and the
  // list overwrites it with the answer. That is why the rectangle is written before the message is
  // sent.
  RECT rect{LVIR_BOUNDS, 0, 0, 0};
  buffer.Write(&rect, sizeof rect);
  if (!SendWithTimeout(list, LVM_GETITEMRECT, row, buffer.At())) throw std::runtime_error("no such row");
  buffer.Read(&rect, sizeof rect);
  return ToScreen(list, rect);
}

RECT HeaderItemRect(HWND list, int column) {
  HWND header = HeaderOf(list);
  const RemoteBuffer buffer(header, sizeof(RECT));
  if (!SendWithTimeout(header, HDM_GETITEMRECT, column, buffer.At()))
    throw std::runtime_error("no such column");
  RECT rect{};
  buffer.Read(&rect, sizeof rect);
  // The header is a window of its own and answers in its own coordinates, so the conversion starts
  // from it and not from the list.
  return ToScreen(header, rect);
}

int SortMark(HWND list, int column) {
  HWND header = HeaderOf(list);
  const RemoteBuffer buffer(header, sizeof(HDITEMW));
  HDITEMW item{};
  // The mask tells the header which fields to fill in, so it must be in the remote item before the
  // message; only fmt is read afterwards.
  item.mask = HDI_FORMAT;
  buffer.Write(&item, sizeof item);
  if (!SendWithTimeout(header, HDM_GETITEMW, column, buffer.At())) throw std::runtime_error("no such column");
  buffer.Read(&item, sizeof item);
  return item.fmt & HDF_SORTUP ? 1 : item.fmt & HDF_SORTDOWN ? -1 : 0;
}
