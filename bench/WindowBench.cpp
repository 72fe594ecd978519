#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/win32/WideText.h"
#include "bench/EditorSession.h"
#include "bench/Figures.h"
#include "bench/HostForm.h"
#include "bench/PlainForm.h"
#include "bench/QuietDialogs.h"
#include "bench/ReadLimit.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "bench/TransferPlan.h"
#include "game/GameProcess.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "support/RemoteWindow.h"

namespace {

// Each press and each baseline varies by several milliseconds with the X server: enough rounds that the
// medians settle.
constexpr int Rounds = 100;
constexpr int RoundTrips = 200;
constexpr double PressGoal = 1.20;
constexpr double PaintedGoal = 1.25;
constexpr int BowRecord = 0;

// What lstItem goes through while it is filled, seen from a subclass of the list. Drawing shows as paint
// messages, and as the scroll bar changing, which the list draws at once. The handler also marks the list
// not visible while it fills it, during which the list cannot be seen.
struct ListWatch {
  WNDPROC original = nullptr;
  bool frozen = false;  // between WM_SETREDRAW FALSE and TRUE
  int adds = 0;
  int addsFrozen = 0;
  int scrollMoves = 0;
  int paintsHeld = 0;  // WM_PAINT, WM_NCPAINT, WM_ERASEBKGND while frozen or not to be seen
  int paints = 0;      // WM_PAINT otherwise, during the fill and after it
};
ListWatch watch;

SCROLLINFO ScrollOf(HWND list) {
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof scroll;
  scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  GetScrollInfo(list, SB_VERT, &scroll);
  return scroll;
}

LRESULT CALLBACK WatchList(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETREDRAW) watch.frozen = !wParam;
  if (message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND) {
    if (watch.frozen || !IsWindowVisible(list))
      ++watch.paintsHeld;
    else if (message == WM_PAINT)
      ++watch.paints;
  }
  const SCROLLINFO before = ScrollOf(list);
  const LRESULT result = CallWindowProcW(watch.original, list, message, wParam, lParam);
  if (message == LB_ADDSTRING) {
    const SCROLLINFO after = ScrollOf(list);
    ++watch.adds;
    watch.addsFrozen += watch.frozen;
    watch.scrollMoves +=
        after.nMax != before.nMax || after.nPage != before.nPage || after.nPos != before.nPos;
  }
  return result;
}

// Runs `fill` on the list with the watch in place, then lets the list draw.
ListWatch Watch(HWND list, const std::function<void()>& fill) {
  PumpMessages();
  watch = {};
  watch.original =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchList)));
  fill();
  PumpMessages();
  SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch.original));
  return watch;
}

// The real handler on the real controls in this process, reading the item that the running game shows,
// with the list watched; beside it the same entries added with nothing held back, to show what the watch
// sees when the list does flicker.
void CheckFlicker() {
  Win32GamePlatform platform;
  GameProcess hGameProcess(platform);
  if (AttachGame(platform, hGameProcess) != AttachResult::Attached)
    throw std::runtime_error("cannot attach to the stand-in game");
  ProcessMemory memory(hGameProcess);
  HostForm host;
  QuietDialogs dialogs;
  ItemState state;
  SaveHistory history;
  GameSession game{platform, hGameProcess, memory, state, history};
  HWND list = host.Of(Control::lstItem);
  // A first read, so that the watched one replaces a full list, as every read after the first does.
  CmdRead_Click(game, host.Controls(), dialogs);
  const ListWatch read = Watch(list, [&] { CmdRead_Click(game, host.Controls(), dialogs); });
  std::vector<std::wstring> entries;
  for (int index = 0; index < AttrCount; ++index)
    entries.push_back(Wide(host.Controls().ListText(Control::lstItem, index)));
  const ListWatch unheld = Watch(list, [&] {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& entry : entries)
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  });
  hGameProcess.Reset();
  if (read.adds != AttrCount || unheld.adds != AttrCount)
    throw std::runtime_error("the watched fills did not add the 47 entries");
  PrintFact("flicker, lstItem filled by CmdRead_Click",
            std::to_string(read.addsFrozen) + " of " + std::to_string(read.adds) +
                " entries added with drawing held back (WM_SETREDRAW), scroll bar changed " +
                std::to_string(read.scrollMoves) + " times, " + std::to_string(read.paintsHeld) +
                " paint messages while held back, " + std::to_string(read.paints) + " WM_PAINT in all");
  PrintFact("flicker, the same entries added plainly without WM_SETREDRAW",
            "scroll bar changed " + std::to_string(unheld.scrollMoves) + " times, " +
                std::to_string(unheld.paints) + " WM_PAINT in all");
}

// The editor's form and controls that wait for a paint. GetUpdateRect works across processes.
int PendingPaints(HWND form) {
  int pending = GetUpdateRect(form, nullptr, FALSE) ? 1 : 0;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    pending += GetUpdateRect(child, nullptr, FALSE) ? 1 : 0;
  return pending;
}

}  // namespace

void WindowBench() {
  EditorSession session;
  const HANDLE game = OpenProcess(PROCESS_VM_READ, FALSE, session.game.ProcessId());
  if (!game) throw std::runtime_error("cannot open the stand-in game");
  PlainForm plain(game);
  plain.Read();
  if (plain.Entries() != AttrCount || !plain.Saveable())
    throw std::runtime_error("the plain read did not fill");
  const std::vector<GameAddress> reads = RangedWeaponReads(GameAddress(session.game.Records().at(BowRecord)));
  HWND form = session.editor.Window();
  // The save ends with the editor drawing its window; wait for that before the next press.
  const auto settle = [&] {
    SendWithTimeout(form, WM_NULL);
    UpdateWindow(form);
  };

  // One press looked at, untimed: what the handler leaves for the editor to paint after it returns.
  session.Read();
  const int leftToPaint = PendingPaints(form);
  settle();
  session.Save();
  settle();

  // A press counts until the editor has painted everything it changed: UpdateWindow on its form, sent
  // from here, makes it paint whatever is still pending, and returns at once when nothing is.
  std::vector<double> press, baseline, roundTrip;
  ReadLimit bareReads;
  // Each press starts from the window as a save leaves it, CmdSave and the item frame locked, as the
  // editor's window is after attaching.
  for (int round = 0; round < Rounds; ++round) {
    press.push_back(Time([&] {
      session.PressRead();
      UpdateWindow(form);
    }));
    session.CheckRead();
    session.Save();
    settle();
    plain.Lock();
    PumpMessages();
    baseline.push_back(Time([&] {
      plain.Read();
      plain.Paint();
    }));
    bareReads.TimeRound(game, reads, plain);
  }
  if (plain.Entries() != AttrCount || !plain.Saveable())
    throw std::runtime_error("the plain read did not fill");
  HWND list = session.editor.Find(Control::lstItem);
  for (int trip = 0; trip < RoundTrips; ++trip)
    roundTrip.push_back(Time([&] { SendWithTimeout(list, WM_NULL); }));
  CloseHandle(game);

  const std::string readCount = std::to_string(reads.size());
  PrintRatio("press 读取(&R) in Vexmora.exe until painted, against plain reads and control updates", press,
             baseline, PressGoal);
  PrintMedian("press 读取(&R), plain reads and control updates in this process until painted", baseline);
  PrintRatio("press 读取(&R) in Vexmora.exe until painted, against " + readCount +
                 " bare ReadProcessMemory and one repaint of the filled window",
             press, bareReads.limit, PaintedGoal);
  PrintMedian("press 读取(&R), " + readCount + " bare ReadProcessMemory and one repaint of the filled window",
              bareReads.limit);
  PrintMedian("press 读取(&R), of it one message to the editor and back", roundTrip);
  PrintMedian("press 读取(&R), one bare ReadProcessMemory of the " + readCount + " in the same rounds",
              bareReads.transfer);
  PrintFact("press 读取(&R), windows left to paint when the handler returns", std::to_string(leftToPaint));
  CheckFlicker();
}
