#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/WideText.h"
#include "bench/EditorSession.h"
#include "bench/Figures.h"
#include "bench/HostForm.h"
#include "bench/PlainForm.h"
#include "bench/QuietDialogs.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "game/GameProcess.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "support/RemoteWindow.h"

namespace {

constexpr int Rounds = 40;
constexpr int RoundTrips = 200;
constexpr double PressGoal = 1.20;

// What lstItem goes through while it is filled, seen from a subclass of the list. Drawing shows as paint
// messages, and as the scroll bar changing, which the list draws at once.
struct ListWatch {
  WNDPROC original = nullptr;
  bool frozen = false;  // between WM_SETREDRAW FALSE and TRUE
  bool filling = true;  // until the handler returns
  int adds = 0;
  int addsFrozen = 0;
  int scrollMoves = 0;
  int paintsDuring = 0;  // WM_PAINT, WM_NCPAINT, WM_ERASEBKGND while filling
  int paintsAfter = 0;   // WM_PAINT afterwards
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
  if (watch.filling && (message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND))
    ++watch.paintsDuring;
  if (!watch.filling && message == WM_PAINT) ++watch.paintsAfter;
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
  watch.filling = false;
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
  HWND list = host.Of(Control::lstItem);
  // A first read, so that the watched one replaces a full list, as every read after the first does.
  CmdRead_Click(platform, memory, host.Controls(), dialogs, hGameProcess, state);
  const ListWatch read =
      Watch(list, [&] { CmdRead_Click(platform, memory, host.Controls(), dialogs, hGameProcess, state); });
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
                std::to_string(read.scrollMoves) + " times and " + std::to_string(read.paintsDuring) +
                " paint messages while filling, " + std::to_string(read.paintsAfter) + " WM_PAINT after");
  PrintFact("flicker, the same entries added plainly without WM_SETREDRAW",
            "scroll bar changed " + std::to_string(unheld.scrollMoves) + " times and " +
                std::to_string(unheld.paintsDuring) + " paint messages while filling, " +
                std::to_string(unheld.paintsAfter) + " WM_PAINT after");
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

  std::vector<double> press, baseline, roundTrip;
  // Each press starts from the window as a save leaves it, CmdSave and the item frame locked, as the
  // editor's window is after attaching.
  for (int round = 0; round < Rounds; ++round) {
    press.push_back(Time([&] { session.Read(); }));
    session.Save();
    plain.Lock();
    PumpMessages();
    baseline.push_back(Time([&] { plain.Read(); }));
    PumpMessages();
  }
  if (plain.Entries() != AttrCount || !plain.Saveable())
    throw std::runtime_error("the plain read did not fill");
  HWND list = session.editor.Find(Control::lstItem);
  for (int trip = 0; trip < RoundTrips; ++trip)
    roundTrip.push_back(Time([&] { SendWithTimeout(list, WM_NULL); }));
  CloseHandle(game);

  PrintRatio("press 读取(&R) in Vexmora.exe until 47 entries and CmdSave enabled", press, baseline,
             PressGoal);
  PrintMedian("press 读取(&R), plain reads and control updates in this process", baseline);
  PrintMedian("press 读取(&R), of it one message to the editor and back", roundTrip);
  CheckFlicker();
}
