#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/win32/GameFollowing.h"
#include "app/win32/WideText.h"
#include "bench/EditorSession.h"
#include "bench/Figures.h"
#include "bench/PlainForm.h"
#include "bench/ProcessorTime.h"
#include "bench/ReadLimit.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "bench/TransferPlan.h"
#include "item/ItemRecord.h"
#include "resources/resource.h"
#include "support/RemoteWindow.h"

namespace {

using namespace std::chrono_literals;

// The sample items' two ranged weapons, 78 reads each.
constexpr int BowRecord = 0;
constexpr int CrossbowRecord = 1;

// Following an idle game against not following, in alternating spells, so that what else the machine
// does falls on both alike: a minute of each.
constexpr int CpuSpells = 4;
constexpr auto CpuSpell = 15s;
constexpr double CpuGoal = 0.5;  // percent of one core more than not following

constexpr int Rounds = 40;
constexpr double ShownGoal = 500000;  // µs, the median from an item opened to its showing
constexpr double PaintedGoal = 1.25;  // the press's goal against its bare reads and one repaint
// How long the window's timer waits between looks, in milliseconds.
constexpr int LookPeriod = 250;

class Follower {
 public:
  explicit Follower(EditorSession& session) : session_(session), form_(session.editor.Window()) {}

  bool On() const { return IsWindowVisible(GetDlgItem(form_, IDC_FOLLOW_LINE)) != FALSE; }
  // As the system menu's entry turns following on or off.
  void Switch(bool on) {
    if (On() != on) SendWithTimeout(form_, WM_SYSCOMMAND, IDM_FOLLOW_GAME);
    if (On() != on) throw std::runtime_error("the system menu's entry did not switch following");
  }
  // The window shows the record once txtItemNum(0) holds its first base stat, which the two differ in.
  bool Shows(int record) const {
    const std::int32_t first = session_.game.Items().at(record).Long(BaseStatOffset);
    return session_.editor.Text(txtItemNum(0)) == std::to_string(first);
  }

 private:
  EditorSession& session_;
  HWND form_;
};

double Percent(double cpuSeconds, double wallSeconds) { return 100 * cpuSeconds / wallSeconds; }

std::string Fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// What a process used in the spells on and in the spells off, as percent of one core.
struct CpuShare {
  std::vector<double> on, off;
};

void PrintCpu(const std::string& who, const CpuShare& share) {
  double on = 0, off = 0;
  for (double spell : share.on) on += spell / share.on.size();
  for (double spell : share.off) off += spell / share.off.size();
  PrintFact("follow: " + who + "'s processor time over " + std::to_string(CpuSpells * CpuSpell.count()) +
                " s following an idle game, against as long not following",
            Fixed(on, 3) + " % of one core against " + Fixed(off, 3) + " %: " + Fixed(on - off, 3) +
                " points more (goal ≤ " + Fixed(CpuGoal, 1) + "), ratio " +
                (off > 0 ? Fixed(on / off, 2) : "-"));
}

// The editor's and Wine's server's use of the processor while the game stands idle and no one touches
// the editor, following and not following.
void MeasureIdle(EditorSession& session, Follower& follower) {
  const std::wstring program = Wide(session.editor.Directory()) + L"\\Vexmora.exe";
  const auto editor = ProcessorTime::OfProgram(session.editor.ProcessId(), program);
  if (!editor) throw std::runtime_error("cannot find the editor's processor time");
  const auto server = ProcessorTime::OfWineServer();
  CpuShare editorShare, serverShare;
  for (int spell = 0; spell < 2 * CpuSpells; ++spell) {
    const bool on = spell % 2 == 0;
    follower.Switch(on);
    // The switch's own work, the settings file written, is not part of following.
    Sleep(1000);
    const double start = Microseconds(), editorStart = editor->Seconds();
    const double serverStart = server ? server->Seconds() : 0;
    Sleep(DWORD(std::chrono::milliseconds(CpuSpell).count()));
    const double wall = (Microseconds() - start) / 1e6;
    (on ? editorShare.on : editorShare.off).push_back(Percent(editor->Seconds() - editorStart, wall));
    if (server)
      (on ? serverShare.on : serverShare.off).push_back(Percent(server->Seconds() - serverStart, wall));
  }
  PrintCpu("the editor", editorShare);
  if (server) PrintCpu("Wine's server", serverShare);
}

}  // namespace

void FollowBench() {
  EditorSession session;
  Follower follower(session);
  session.Read();
  MeasureIdle(session, follower);

  const HANDLE game = OpenProcess(PROCESS_VM_READ, FALSE, session.game.ProcessId());
  if (!game) throw std::runtime_error("cannot open the stand-in game");
  PlainForm plain(game);
  plain.Read();
  const std::vector<GameAddress> reads = RangedWeaponReads(GameAddress(session.game.Records().at(BowRecord)));
  HWND form = session.editor.Window();
  const auto settle = [&] {
    SendWithTimeout(form, WM_NULL);
    UpdateWindow(form);
  };

  // Each read starts from the window as a save leaves it, as the press of the window part does, with
  // following on for both, and shows another item than the window did: a look only ever does.
  follower.Switch(true);
  session.Save();
  settle();
  std::vector<double> press, followed, shown;
  ReadLimit bareReads;
  const auto open = [&](int record) {
    if (!session.game.OpenItem(record)) throw std::runtime_error("the game cannot open its sample item");
  };
  const auto check = [&](int record) {
    session.CheckRead();
    if (!follower.Shows(record)) throw std::runtime_error("the window does not show the item opened");
    session.Save();
    settle();
  };
  for (int round = 0; round < Rounds; ++round) {
    // The window shows the bow; the press comes just after the game has opened the crossbow.
    open(CrossbowRecord);
    press.push_back(Time([&] {
      session.PressRead();
      UpdateWindow(form);
    }));
    check(CrossbowRecord);

    // A look of the timer, sent as the timer sends it, just after the game has opened the bow: the read
    // of following alone, without the wait for the timer.
    open(BowRecord);
    followed.push_back(Time([&] {
      SendWithTimeout(form, WM_TIMER, GameFollowing::TimerId);
      UpdateWindow(form);
    }));
    check(BowRecord);

    // Each opened at any moment of the timer's period, which then shows it by itself.
    for (int record : {CrossbowRecord, BowRecord}) {
      Sleep(DWORD((2 * round + record) * 97 % LookPeriod));
      shown.push_back(Time([&] {
        open(record);
        if (!WaitBriefly([&] { return follower.Shows(record); }, 10s))
          throw std::runtime_error("following did not show the item opened");
      }));
      check(record);
    }

    bareReads.TimeRound(game, reads, plain);
  }
  CloseHandle(game);

  const std::string bare =
      " against " + std::to_string(reads.size()) + " bare ReadProcessMemory and one repaint";
  PrintMedian("follow: an item opened in the game until the window shows it by itself (goal: median ≤ " +
                  std::to_string(int(ShownGoal / 1000)) + " ms)",
              shown);
  PrintRatio("follow: a look that reads the item the game opened, until painted," + bare, followed,
             bareReads.limit, PaintedGoal);
  PrintRatio(
      "follow: press 读取(&R) just after the game opened another item, in the same rounds, until painted," +
          bare,
      press, bareReads.limit, PaintedGoal);
  PrintRatio("follow: the look's read against the press", followed, press);
  PrintMedian("follow: one bare ReadProcessMemory in the same rounds", bareReads.transfer);
}
