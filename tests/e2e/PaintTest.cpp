// How the window draws while a handler changes it. The real handlers run on the real controls in this
// process, against the stand-in game, with every control subclassed to note each message that changes
// what it shows and each time it draws, in one sequence for all of them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/form/FormEvents.h"
#include "app/form/Layout.h"
#include "app/win32/FormFrame.h"
#include "app/win32/ProfileFiles.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Files.h"
#include "app/win32/Win32Metrics.h"
#include "e2e/TextLook.h"
#include "game/GameProcess.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"
#include "item/AttrEntry.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "item/ItemWriting.h"
#include "support/GameDriver.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"
#include "templates/TemplateCommands.h"
#include "templates/ZuvOzuIni.h"

namespace {

// Two of the stand-in game's items: a ranged weapon and an armour.
constexpr int BowRecord = 0;
constexpr int ArmourRecord = 3;
constexpr wchar_t HostClass[] = L"Vexmora.PaintTest";

// Messages after which a control shows something else.
bool Changes(UINT message) {
  switch (message) {
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_WINDOWPOSCHANGED:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX:
    case CB_ADDSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_SETCURSEL:
    case BM_SETCHECK:
      return true;
    default:
      return false;
  }
}

// A control draws in its paint messages, and asks its parent for colours whenever it draws, also when it
// draws at once outside them, as a label does when it is enabled. Drawing counts only while the control
// can be seen.
bool Draws(UINT message) { return message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND; }
bool AsksColours(UINT message) {
  return message == WM_CTLCOLORBTN || message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ||
         message == WM_CTLCOLORSTATIC;
}

struct Record {
  int step = 0;
  std::map<HWND, int> changes;
  std::map<HWND, int> lastChange;          // the step of each control's last change
  std::map<HWND, std::vector<int>> draws;  // the steps at which each control drew
  std::map<HWND, int> drawings;            // WM_PAINT, and each drawing outside a paint message
  std::map<HWND, int> drawnOver;           // a frame's drawings while a control inside it was not shown
};
Record record;
std::map<HWND, WNDPROC> originals;
std::map<HWND, std::vector<HWND>> frameContents;  // each frame's controls that are shown
std::map<HWND, int> painting;                     // paint messages of each control under way
// The controls of the test's host window, which answers their messages as Form1 does.
Win32Controls* hosted = nullptr;

void NoteDraw(HWND control, UINT message) {
  if (!IsWindowVisible(control)) return;
  record.draws[control].push_back(++record.step);
  if (message == WM_PAINT || (AsksColours(message) && painting[control] == 0)) ++record.drawings[control];
  // A frame draws the window's ground over whatever inside it is not shown.
  for (HWND inside : frameContents[control]) record.drawnOver[control] += !IsWindowVisible(inside);
}

LRESULT CALLBACK WatchControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  // A control may draw inside the message that changes it, as a label being enabled does, once its
  // state has changed.
  if (Changes(message)) {
    record.lastChange[control] = ++record.step;
    ++record.changes[control];
  }
  const bool draws = Draws(message);
  if (draws) {
    NoteDraw(control, message);
    ++painting[control];
  }
  const LRESULT result = CallWindowProcW(originals.at(control), control, message, wParam, lParam);
  if (draws) --painting[control];
  return result;
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AsksColours(message) && originals.count(reinterpret_cast<HWND>(lParam)))
    NoteDraw(reinterpret_cast<HWND>(lParam), message);
  if (hosted)
    if (const std::optional<LRESULT> result = hosted->Handle(message, wParam, lParam)) return *result;
  return DefWindowProcW(window, message, wParam, lParam);
}

class YesDialogs : public Dialogs {
 public:
  bool MsgBox(std::string_view, MessageStyle, std::string_view) override { return true; }
  std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

// Form1's controls prepared and made as start-up makes them and with the buttons as attaching leaves them,
// in a shown window of this process, beside the stand-in game showing its first item, a ranged weapon.
class PaintTest : public testing::Test {
 protected:
  PaintTest() {
    game.SetSlot(game.Records().at(BowRecord));
    if (AttachGame(platform, hGameProcess) != AttachResult::Attached)
      throw std::runtime_error("cannot attach to the stand-in game");
    static const bool registered = RegisterFormFrameClass(GetModuleHandleW(nullptr), HostClass, HostProc);
    if (!registered) throw std::runtime_error("cannot register the host window's class");
    const int dpi = SystemDpi();
    host = CreateWindowExW(0, HostClass, L"PaintTest", WS_OVERLAPPED | WS_CAPTION, 0, 0,
                           Pixels(FormClientWidth, dpi) + 16, Pixels(FormClientHeight, dpi) + 40, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!host) throw std::runtime_error("cannot create the host window");
    StoredControls start;
    Form_Load(start, objIni, Utf8(folder.Path()));
    if (!controls.Create(host, FormFont(), dpi, start))
      throw std::runtime_error("cannot create the controls");
    controls.MarkValues(state);
    // The buttons as attaching leaves them.
    controls.SetEnabled(Control::CmdInit, false);
    controls.SetEnabled(Control::CmdRead, true);
    hosted = &controls;
    ShowWindow(host, SW_SHOWNOACTIVATE);
    UpdateWindow(host);
    originals.clear();
    frameContents.clear();
    for (const ControlLayout& row : FormLayout()) {
      HWND window = controls.Window(row.control);
      names[window] = row.name;
      if (!row.hidden)
        for (auto frame = ContainerOf(row.control); frame; frame = ContainerOf(*frame))
          frameContents[controls.Window(*frame)].push_back(window);
      originals[window] = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchControl)));
    }
    PumpMessages();
  }
  ~PaintTest() override {
    DestroyWindow(host);
    PumpMessages();
    hosted = nullptr;
    originals.clear();
    hGameProcess.Reset();
  }

  void Read() { CmdRead_Click(session, controls, dialogs); }
  void Save() { CmdSave_Click(session, controls, dialogs); }

  // Runs `press` as the window's message loop would and checks how the window drew: no control before its
  // last change, and once the handler has returned, every changed control drawn once, none twice, and
  // the whole window as a paint of all of it draws it. Returns what the press drew.
  Record ExpectDrawnOnce(const std::function<void()>& press, Control mustChange) {
    PumpMessages();
    record = {};
    press();
    Record returned = record;
    PumpMessages();
    const Record drew = record;
    EXPECT_GT(returned.changes[controls.Window(mustChange)], 0) << LayoutOf(mustChange).name;
    for (const auto& [window, name] : names) {
      if (!IsWindowVisible(window)) continue;
      for (int step : record.draws[window])
        EXPECT_GT(step, returned.lastChange[window]) << name << " drew while it was still changing";
      if (returned.changes.count(window)) {
        EXPECT_EQ(returned.drawings[window], 1) << name << " changed, drawn when the handler returned";
      }
      EXPECT_LE(record.drawings[window], 1) << name << " drawn twice";
      EXPECT_EQ(record.drawnOver[window], 0) << name << " drew over a control inside it that was held";
    }
    ExpectSameAsWholePaint();
    return drew;
  }

  // How a control's text looks in the window as it stands drawn.
  steps::Look LookOf(Control control) {
    HWND window = controls.Window(control);
    RECT client{};
    GetClientRect(window, &client);
    return steps::LookOf(PixelsOf(WindowDC(window), client));
  }

  // Types a character into a box as its key's message does, and checks that once the window has painted,
  // the box alone painted, once, and shows what a paint of the whole window shows.
  void ExpectTypedDrawnOnce(Control box, wchar_t typed) {
    PumpMessages();
    record = {};
    SendMessageW(controls.Window(box), WM_CHAR, typed, 0);
    PumpMessages();
    for (const auto& [window, name] : names)
      EXPECT_EQ(record.drawings[window], window == controls.Window(box) ? 1 : 0) << name << " drawn";
    ExpectSameAsWholePaint();
  }

  void ExpectSameAsWholePaint() {
    const std::vector<std::uint32_t> drawn = ClientPixels(host);
    RedrawWindow(host, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    UpdateWindow(host);
    ExpectSamePicture(drawn, ClientPixels(host));
  }

  // Names the controls over the pixels that differ.
  void ExpectSamePicture(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& full) {
    ASSERT_EQ(drawn.size(), full.size());
    RECT client{};
    GetClientRect(host, &client);
    std::map<std::string_view, int> stale;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i] == full[i]) continue;
      const POINT at{LONG(i % std::size_t(client.right)), LONG(i / std::size_t(client.right))};
      HWND under = ChildWindowFromPointEx(host, at, CWP_SKIPINVISIBLE);
      ++stale[names.count(under) ? names.at(under) : std::string_view("the form")];
    }
    for (const auto& [name, count] : stale)
      ADD_FAILURE() << count << " pixels of " << name << " differ from a paint of the whole window";
  }

  GameDriver game;
  TempFolder folder;
  Win32GamePlatform platform;
  GameProcess hGameProcess{platform};
  ProcessMemory memory{hGameProcess};
  ProfileFiles profileFiles;
  Win32Files files;
  ZuvOzuIni objIni{profileFiles, files};
  YesDialogs dialogs;
  ItemState state;
  SaveHistory history;
  GameSession session{platform, hGameProcess, memory, state, history};
  HWND host = nullptr;
  Win32Controls controls;
  std::map<HWND, std::string_view> names;
};

TEST_F(PaintTest, AFirstReadDrawsTheFilledFrameOnce) {
  ExpectDrawnOnce([&] { Read(); }, Control::lstItem);
}

TEST_F(PaintTest, AReadAfterASaveDrawsTheReopenedFrameOnce) {
  Read();
  Save();
  ExpectDrawnOnce([&] { Read(); }, txtItemNum(0));
}

// The game changed the item after the save: the drop-down list and the check box change with the frame
// that opens again, and a caption that grows draws the ground it leaves too.
TEST_F(PaintTest, AReadOfAChangedItemAfterASaveDrawsTheReopenedFrameOnce) {
  const std::uint32_t bow = game.Records().at(BowRecord);
  const auto write = [&](std::int32_t offset, std::int32_t value) {
    game.WriteBytes(bow + offset, {std::uint8_t(value), 0, 0, 0});
  };
  const auto another = [&](std::int32_t offset, std::int32_t count) {
    write(offset, (game.ReadLong(bow + offset) + 1) % count);
  };
  for (const auto& [change, mustChange] : {std::pair{std::function<void()>([&] {
                                                       another(ColorIndexOffset, 2);
                                                       another(ArrowPierceOffset, 2);
                                                     }),
                                                     Control::ckBow},
                                           {[&] { write(ItemKindOffset, SpecialItem); }, Label1(0)}}) {
    Read();
    Save();
    change();
    ExpectDrawnOnce([&] { Read(); }, mustChange);
  }
}

// The frame stays enabled: only the values and the arrow frame change.
TEST_F(PaintTest, AReadOfAnotherItemDrawsTheChangedValuesOnce) {
  Read();
  game.SetSlot(game.Records().at(ArmourRecord));
  ExpectDrawnOnce([&] { Read(); }, txtItemNum(0));
}

// Only the refilled list shows anything new, and the frames it lies in draw their part of it.
TEST_F(PaintTest, AReadOfTheSameItemAgainDrawsOnlyTheList) {
  Read();
  const Record drew = ExpectDrawnOnce([&] { Read(); }, Control::lstItem);
  std::vector<Control> aroundList{Control::lstItem};
  for (auto frame = ContainerOf(Control::lstItem); frame; frame = ContainerOf(*frame))
    aroundList.push_back(*frame);
  for (const ControlLayout& row : FormLayout())
    if (std::find(aroundList.begin(), aroundList.end(), row.control) == aroundList.end()) {
      EXPECT_EQ(drew.draws.count(controls.Window(row.control)), 0u) << row.name << " drew";
    }
}

TEST_F(PaintTest, TheSavesDisablingDrawsOnce) {
  Read();
  ExpectDrawnOnce([&] { Save(); }, Control::CmdSave);
}

// The focus leaves the disabled button for "读取(&R)", which nothing else changes.
TEST_F(PaintTest, TheSavesDisablingDrawsTheControlTheFocusMovesTo) {
  Read();
  SetActiveWindow(host);
  SetFocus(controls.Window(Control::CmdSave));
  SendMessageW(host, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  PumpMessages();
  ExpectDrawnOnce([&] { Save(); }, Control::CmdSave);
  EXPECT_EQ(GetFocus(), controls.Window(Control::CmdRead));
}

// The focus is in a box of the frame that closes: the box and the frame both change.
TEST_F(PaintTest, TheSavesDisablingDrawsOnceWithTheFocusInsideTheFrame) {
  Read();
  SetActiveWindow(host);
  SetFocus(controls.Window(txtItemNum(0)));
  PumpMessages();
  ExpectDrawnOnce([&] { Save(); }, Control::CmdSave);
  EXPECT_NE(GetFocus(), controls.Window(txtItemNum(0)));
}

// The access key that starts a read moves the focus and the default button as the dialog keys do, and the
// two buttons wait to be painted when the handler begins. Each button draws its focus at once as it
// gains or loses it, before the handler, which answers for what is drawn from its start.
TEST_F(PaintTest, AReadDrawsWhatWaitedToBePaintedWhenItBegan) {
  HWND read = controls.Window(Control::CmdRead);
  HWND exit = controls.Window(Control::CmdExit);
  SetActiveWindow(host);
  SetFocus(exit);
  SendMessageW(exit, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  SendMessageW(host, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  PumpMessages();
  ExpectDrawnOnce(
      [&] {
        SetFocus(read);
        SendMessageW(exit, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        SendMessageW(read, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        record = {};
        Read();
      },
      Control::lstItem);
}

// A key that turns the box's number into another draws the whole box once in the mark's colour, not
// only the digit typed; a key that keeps the mark leaves the drawing to the box.
TEST_F(PaintTest, TypingThatChangesABoxsMarkDrawsTheBoxOnce) {
  Read();
  SendMessageW(controls.Window(txtItemNum(0)), WM_KEYDOWN, VK_END, 0);
  using steps::Look;
  for (const auto& [typed, look] :
       {std::pair{L'7', Look::Blue}, {L'7', Look::Blue}, {L'x', Look::Red}, {L'\b', Look::Blue}}) {
    SCOPED_TRACE(int(typed));
    ExpectTypedDrawnOnce(txtItemNum(0), typed);
    EXPECT_EQ(LookOf(txtItemNum(0)), look);
  }
}

// A read over edits: a box that the read fills with the number it already shows changes only its mark,
// and is drawn once all the same.
TEST_F(PaintTest, AReadOverEditsDrawsEachControlWhoseMarkChangesOnce) {
  Read();
  controls.SetText(txtItemNum(0), "5");
  controls.SetText(txtItemNum(1), "777");
  controls.SetListText(Control::lstItem, 3, AttrEntry(3, "9"));
  controls.UpdateMarks();
  const std::uint32_t record = game.Records().at(BowRecord);
  const std::int32_t typed = 777;
  game.WriteBytes(record + BaseStatOffset + BaseStatStride * 1,
                  {std::uint8_t(typed), std::uint8_t(typed >> 8), 0, 0});
  ExpectDrawnOnce([&] { Read(); }, txtItemNum(0));
  for (const Control box : {txtItemNum(0), txtItemNum(1)}) EXPECT_EQ(LookOf(box), steps::Look::Plain);
}

TEST_F(PaintTest, LoadingATemplateDrawsTheListOnce) {
  Read();
  cmdModSave_Click(controls, dialogs, objIni, state);
  for (int index = 0; index < 5; ++index)
    controls.SetListText(Control::lstItem, index, AttrEntry(index, "5"));
  controls.UpdateMarks();
  ExpectDrawnOnce([&] { cmdModRead_Click(controls, dialogs, objIni, state); }, Control::lstItem);
}

}  // namespace
