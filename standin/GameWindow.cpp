/*
 * Shows the item list and a live view of the selected record, and turns clicks, timer ticks and
 * test messages into work on the records, the slot and the item routine. CreateGameWindow stores
 * the records in the shared `game` state before it creates the window, because WM_CREATE arrives
 * during that call and CreateControls already reads them. Button, double click, Enter and
 * StandinOpenItem all meet in OpenItem. Refresh rebuilds both text panels from memory after such
 * actions and on a timer, since another process can change the slot, the routine or a record
 * without sending a message.
 */
#include "standin/GameWindow.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "standin/BusyThread.h"
#include "standin/GameCode.h"
#include "standin/RecordView.h"
#include "standin/TestChannel.h"

namespace {

constexpr wchar_t WindowClass[] = L"SHADOW_FLARE";
constexpr wchar_t WindowTitle[] = L"ShadowFlare for Window98/Me/2000/XP";
constexpr wchar_t ListCaption[] = L"物品:";
constexpr wchar_t OpenCaption[] = L"查看物品";
constexpr char RoutineOwnText[] = "物品例程: 游戏自己运行";
constexpr char RoutineHookedText[] = "物品例程: 已被编辑器接管";
constexpr UINT_PTR RefreshTimer = 1;
constexpr UINT RefreshMilliseconds = 250;
constexpr int ClientWidth = 440;
constexpr int ClientHeight = 720;
// Top left, beside the editor that centres itself on the screen.
constexpr int WindowLeft = 4;
constexpr int WindowTop = 4;
constexpr int DetailColumnWidth = 130;  // pixels; room for the longest attribute name and its value

// Used on the window's own thread alone, so it has no lock. `records` is borrowed from the caller
// of CreateGameWindow and must outlive the window.
struct {
  ItemRecords* records = nullptr;
  HWND list = nullptr;
  HWND status = nullptr;
  HWND details = nullptr;
  HFONT font = nullptr;
  int boxAnswer = 0;
  // What the player asked to see, noted before the routine runs: once the editor's hook is in, the
  // routine's own body no longer does, and the panel would not tell which item is open.
  std::uint32_t openings = 0;
  // An address, not a list position: after a swap it still names the same place in the list,
  // though the bytes there are another item's.
  std::uint32_t openedRecord = 0;
} game;

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", unsigned(value));
  return text;
}

// Address 0 means that nothing has been opened yet. An address that no record holds now, as after
// a release or a move, is shown as bare hex.
std::string RecordName(std::uint32_t address) {
  if (address == 0) return "无";
  const int index = game.records->Find(address);
  return index < 0 ? Hex(address) : game.records->Name(index) + " (" + Hex(address) + ")";
}

// Setting the same text again on every timer tick would repaint the control and throw away the
// scroll position and selection in the details box.
void SetTextIfChanged(HWND window, const std::string& text) {
  const std::wstring wide = Wide(text);
  if (WideWindowText(window) != wide) SetWindowTextW(window, wide.c_str());
}

void Refresh() {
  SetTextIfChanged(game.status, "已查看: " + std::to_string(game.openings) +
                                    " 次\r\n正在显示: " + RecordName(game.openedRecord) + "\r\n" +
                                    (RoutineReplaced() ? RoutineHookedText : RoutineOwnText) + "\r\n" +
                                    Hex(ItemSlot) + " = " + Hex(ItemSlotValue()));
  // LB_GETCURSEL gives -1 when nothing is selected; `details` then stays empty and the panel is
  // cleared.
  const int index = int(SendMessageW(game.list, LB_GETCURSEL, 0, 0));
  std::string details;
  // Live must be asked before Bytes: a released record has a null pointer, and DescribeRecord
  // reads through it without a check.
  if (index >= 0 && game.records->Live(index)) {
    details = game.records->Name(index) + "    地址: " + Hex(game.records->Address(index)) + "\r\n" +
              DescribeRecord(game.records->Bytes(index));
  } else if (index >= 0) {
    details = game.records->Name(index) + ": 此物品的内存已释放";
  }
  SetTextIfChanged(game.details, details);
}

bool OpenItem(int index) {
  if (!game.records->Live(index)) return false;
  ++game.openings;
  game.openedRecord = game.records->Address(index);
  // The busy thread is told before the routine runs. Told afterwards, it would go on passing the
  // previous record once this one had been opened.
  FollowOpenedItem(game.openedRecord);
  OpenItemDetails(game.openedRecord, index);
  Refresh();
  return true;
}

// The game's own thread at a code address of its own; the code there keeps it busy.
DWORD StartThreadAt(std::uint32_t address) {
  DWORD id = 0;
  const HANDLE thread = CreateThread(
      nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(std::uintptr_t{address}), nullptr, 0, &id);
  if (!thread) return 0;
  // Closing the handle does not end the thread; it only gives up this reference, as callers need
  // just the id.
  CloseHandle(thread);
  return id;
}

// `place` holds corners in client coordinates, not a size: {10, 30, 210, 190} makes a control 200
// wide and 160 high. For a child window the menu parameter carries the id that WM_COMMAND reports
// later. game.font must exist before the first call.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int id, RECT place) {
  HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, parent,
                               reinterpret_cast<HMENU>(INT_PTR{id}), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(game.font), FALSE);
  return child;
}

// The width of the 52 letters in the font, as the window draws them.
int LettersWidth(HWND window, HFONT font) {
  constexpr wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const WindowDC dc(window);
  // A fresh DC does not carry the font the control was given by WM_SETFONT, so it is selected here
  // before measuring.
  const SelectedObject selected(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, letters, 52, &size);
  return size.cx;
}

// Tab stops are in dialog units: a quarter of the font's average character width.
void SetColumns(HWND edit) {
  // Halving after adding 1 rounds to the nearest pixel: a width of 390 is 7.5 per letter, and 390
  // / 26 = 15, (15 + 1) / 2 = 8.
  const int averageWidth = (LettersWidth(edit, game.font) / 26 + 1) / 2;
  INT stops[DetailColumns - 1];
  // With an average width of 7 the stops are 520 / 7 = 74 and 1040 / 7 = 148 units, about 130 and
  // 259 pixels.
  for (int i = 0; i < DetailColumns - 1; ++i) stops[i] = (i + 1) * DetailColumnWidth * 4 / averageWidth;
  SendMessageW(edit, EM_SETTABSTOPS, DetailColumns - 1, reinterpret_cast<LPARAM>(stops));
}

void CreateControls(HWND window) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  game.font = CreateFontIndirectW(&metrics.lfMessageFont);

  Child(window, L"STATIC", ListCaption, 0, -1, {10, 10, 210, 28});
  // LBS_NOTIFY makes the list send the selection and double-click codes that OnCommand waits for.
  game.list = Child(window, L"LISTBOX", nullptr, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
                    StandinItemList, {10, 30, 210, 190});
  Child(window, L"BUTTON", OpenCaption, WS_TABSTOP | BS_DEFPUSHBUTTON, StandinOpenButton, {230, 30, 340, 60});
  game.status = Child(window, L"STATIC", nullptr, 0, StandinStatus, {230, 72, 430, 190});
  game.details = Child(window, L"EDIT", nullptr,
                       WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                       StandinDetails, {10, 200, 430, 710});
  SetColumns(game.details);
  // The list is unsorted and filled in record order, so a list position is also a record index;
  // OpenItem and Refresh depend on that.
  for (int i = 0; i < game.records->Count(); ++i) {
    SendMessageW(game.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(game.records->Name(i)).c_str()));
  }
  // Selecting by message sends no LBN_SELCHANGE, hence the explicit Refresh below.
  SendMessageW(game.list, LB_SETCURSEL, 0, 0);
  SetFocus(game.list);
  Refresh();
}

// IDOK comes from Enter pressed in the list: IsDialogMessageW in the main loop turns the key into
// that command.
LRESULT OnCommand(WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if ((id == StandinOpenButton && code == BN_CLICKED) || id == IDOK ||
      (id == StandinItemList && code == LBN_DBLCLK)) {
    OpenItem(int(SendMessageW(game.list, LB_GETCURSEL, 0, 0)));
  } else if (id == StandinItemList && code == LBN_SELCHANGE) {
    Refresh();
  }
  return 0;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateControls(window);
      SetTimer(window, RefreshTimer, RefreshMilliseconds, nullptr);
      return 0;
    case WM_COMMAND:
      return OnCommand(wParam);
    case WM_TIMER:
      Refresh();
      return 0;
    case StandinOpenItem:
      return OpenItem(int(wParam));
    case StandinSetSlot:
      SetItemSlotValue(std::uint32_t(wParam));
      Refresh();
      return 1;
    case StandinFreeItem: {
      const bool released = game.records->Release(int(wParam));
      Refresh();
      return released;
    }
    case StandinMoveItem: {
      const std::uint32_t address = game.records->Move(int(wParam));
      Refresh();
      return address;
    }
    case StandinSwapItems: {
      // The two positions share one value: 0x00030001 swaps records 1 and 3.
      const bool swapped = game.records->Swap(LOWORD(wParam), HIWORD(wParam));
      Refresh();
      return swapped;
    }
    case StandinOpenCount:
      return OpenCount();
    case StandinShownItem:
      return ShownItem();
    case StandinShowBox:
      // MessageBoxW returns only when the box closes, but runs a message loop meanwhile, so timer
      // ticks and test messages are still answered. Until then boxAnswer keeps the previous
      // answer.
      game.boxAnswer = MessageBoxW(window, StandinBoxText, StandinBoxTitle, UINT(wParam));
      return 0;
    case StandinBoxAnswer:
      return game.boxAnswer;
    case StandinBusyCalls:
      return BusyCalls();
    case StandinStartThread:
      return StartThreadAt(std::uint32_t(wParam));
    case WM_DESTROY:
      KillTimer(window, RefreshTimer);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateGameWindow(HINSTANCE instance, ItemRecords& records) {
  game.records = &records;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index is passed plus one, so that index 0 differs from a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = WindowClass;
  if (!RegisterClassExW(&windowClass)) return nullptr;

  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // Grows the client area by caption and borders, so that the controls' fixed coordinates fit. The
  // left and top edges become negative, which is why the size is taken as a difference.
  RECT frame{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRect(&frame, style, FALSE);
  return CreateWindowExW(0, WindowClass, WindowTitle, style, WindowLeft, WindowTop, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
}
