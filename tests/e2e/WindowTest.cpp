// Form1 as the user meets it: every control where the layout puts it, Tab and the access keys, exit,
// closing and the forum link.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/form/ForumAddress.h"
#include "app/form/Layout.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Dialogs.h"
#include "app/win32/Win32Metrics.h"
#include "e2e/Steps.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"

namespace {

using namespace steps;

// Each far edge is converted from the sum of position and size, not by adding two converted
// lengths, so every edge is rounded once. At 96 dpi a pixel is 15 twips: a control at 20 twips and
// 20 wide ends at 40/15, where 20/15 plus 20/15 would be rounded twice and could miss by a pixel.
RECT PixelRect(Control control) {
  const TwipsRect twips = ClientRectOf(control);
  const int dpi = ScreenDpi();
  return {Pixels(twips.left, dpi), Pixels(twips.top, dpi), Pixels(twips.left + twips.width, dpi),
          Pixels(twips.top + twips.height, dpi)};
}

// The size of a one-line caption in the window's font, which this program picks as the editor does, as a
// label sized to it has.
SIZE CaptionSize(const std::string& caption) {
  // A null window stands for the whole screen. The order of the two locals matters: C++ destroys
  // them in reverse, so the font's selection ends before the device context it was made in.
  const WindowDC screen(nullptr);
  const SelectedObject selected(screen, FormFont());
  const std::wstring text = Wide(caption);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.c_str(), int(text.size()), &size);
  return size;
}

// Win32 has fewer classes than the layout has kinds: frames and check boxes are "Button" windows
// that differ by style alone. A kind missing from the switch gives an empty name, so the
// comparison with the real class fails instead of passing unnoticed.
const char* ClassOfKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::Frame:
    case ControlKind::CheckBox:
      return "Button";
    case ControlKind::PictureBox:
    case ControlKind::Label:
      return "Static";
    case ControlKind::TextBox:
      return "Edit";
    case ControlKind::DropDownList:
      return "ComboBox";
    case ControlKind::ListBox:
      return "ListBox";
  }
  return "";
}

// The controls inside FrmHero, which start-up locks with it.
bool InsideFrmHero(Control control) {
  // The walk starts at the control's own container and climbs until there is none, so controls in
  // a frame nested within FrmHero count too. FrmHero itself does not count unless it lies in
  // itself, which is why callers that mean the frame as well must name it.
  for (auto container = ContainerOf(control); container; container = ContainerOf(*container))
    if (*container == Control::FrmHero) return true;
  return false;
}

// Finds the layout's name through the control id, so that a failed focus check prints a name
// instead of a handle. A window that no row knows is shown by its id; a null handle ends as "no
// focus".
std::string NameOf(HWND window) {
  const int id = GetDlgCtrlID(window);
  for (const ControlLayout& row : FormLayout())
    if (ControlIdOf(row.control) == id) return std::string(row.name);
  return window ? "window " + std::to_string(id) : "no focus";
}

// Whether the focus reaches the control of this name: keys are handled asynchronously.
bool FocusComesTo(const EditorDriver& editor, const std::string& name) {
  return WaitUntil([&] { return NameOf(editor.Focus()) == name; }, EffectTimeout);
}

// The names of the controls that Tab visits, starting from the focus: Tab pressed until the focus comes
// back where it started, or `limit` times.
std::vector<std::string> TabWalk(EditorDriver& editor, int limit) {
  // The starting control is listed once, at the front, and the return to it is not listed:
  // CmdInit, CmdExit, CmdInit gives two names. A round of n controls takes n presses, so `limit`
  // must be at least n.
  const HWND start = editor.Focus();
  std::vector<std::string> walk = {NameOf(start)};
  for (int i = 0; i < limit; ++i) {
    const HWND before = editor.Focus();
    editor.Keys({VK_TAB});
    // The result is left unused on purpose of the loop: if the focus has not moved in time, the
    // next line still decides. With a single tab stop the walk ends there; a focus stuck elsewhere
    // is listed again and again until the limit.
    WaitUntil([&] { return editor.Focus() != before; }, EffectTimeout);
    if (editor.Focus() == start) return walk;
    walk.push_back(NameOf(editor.Focus()));
  }
  // This entry matches no control's name, so a walk that never closed cannot equal an expected
  // list, and the failure message tells why.
  walk.push_back("(Tab did not come back)");
  return walk;
}

// Each pixel is 0xRRGGBB: 0xFF2010 is split into 255, 32 and 16, which Red accepts. The test's
// bool adds 1 or 0 to the count.
int CountPixels(const RECT& screen, const std::function<bool(int r, int g, int b)>& test) {
  int count = 0;
  for (std::uint32_t p : ScreenPixels(screen)) count += test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  return count;
}

// The pixels of a window as the screen shows it.
int CountPixels(HWND window, const std::function<bool(int r, int g, int b)>& test) {
  // The rectangle is in screen coordinates and the pixels come from the screen, so whatever covers
  // the window is counted in its place. The window has to be in view and painted, which is why
  // callers that expect a colour wait for it.
  RECT rect;
  GetWindowRect(window, &rect);
  return CountPixels(rect, test);
}

// The limits leave room for smoothed text without letting grey through: 128, 128, 128 is neither
// red (128 is not above 200) nor black (128 is not below 40).
bool Red(int r, int g, int b) { return r > 200 && g < 80 && b < 80; }
bool Black(int r, int g, int b) { return r < 40 && g < 40 && b < 40; }

// The file into which the stand-in browser writes what it was asked to open.
std::wstring OpenedLog() {
  // An unset or empty variable gives an empty path, which the caller must check before using it.
  const char* log = std::getenv("VEXMORA_OPENED_LOG");
  if (!log || !*log) return {};
  using ToDos = WCHAR*(CDECL*)(const char*);
  // This function is exported by Wine's kernel32 and not by Windows, so the lookup gives null
  // there. The step through void* avoids the compiler's warning about casting between unlike
  // function types.
  const auto toDos = reinterpret_cast<ToDos>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));
  // Only a Unix path under Wine needs translating; a path that does not begin with a slash is
  // taken as it stands.
  if (log[0] != '/' || !toDos) return Wide(log);
  WCHAR* dos = toDos(log);
  std::wstring path = dos ? dos : L"";
  // Wine allocates the result on the process heap and leaves it to the caller to free. The text
  // has to be copied into `path` before this.
  HeapFree(GetProcessHeap(), 0, dos);
  return path;
}

TEST(Window, EveryControlWhereTheLayoutPutsItAtStartUp) {
  EditorDriver editor;
  for (const ControlLayout& row : FormLayout()) {
    SCOPED_TRACE(row.name);
    const HWND window = editor.Find(row.control);
    ASSERT_TRUE(window);
    EXPECT_EQ(ClassOf(window), ClassOfKind(row.kind));
    EXPECT_EQ(editor.Visible(row.control), !row.hidden);

    const RECT want = PixelRect(row.control);
    const RECT got = editor.ClientRect(row.control);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    // A label is sized to its text, so its right and bottom edges come from the measured caption
    // and not from the layout's rectangle. Only its top left corner is compared with the layout.
    if (row.kind == ControlKind::Label) {
      const SIZE caption = CaptionSize(editor.Text(row.control));
      EXPECT_EQ(got.right - got.left, caption.cx);
      EXPECT_EQ(got.bottom - got.top, caption.cy);
    } else {
      EXPECT_EQ(got.right, want.right);
      // A drop-down list is as high as its font makes it.
      if (row.kind != ControlKind::DropDownList) {
        EXPECT_EQ(got.bottom, want.bottom);
      }
    }

    // The lists draw their own entries, of fixed height, and keep their texts: a drop-down list still
    // takes no typed text and lstItem still reports double clicks, neither sorted.
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if (row.kind == ControlKind::DropDownList) {
      // The low two bits hold the combo box type as a number, not as separate flags: 1 is simple,
      // 2 is drop-down, 3 is drop-down list. Testing for a nonzero result would accept all three.
      EXPECT_EQ(style & 3, CBS_DROPDOWNLIST);
      // The mask also names the styles that must be absent. Comparing the masked value with the
      // wanted ones alone fails if variable height or sorting is ever switched on.
      EXPECT_EQ(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | CBS_SORT),
                CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    }
    if (row.kind == ControlKind::ListBox) {
      EXPECT_EQ(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY |
                         LBS_MULTIPLESEL | LBS_EXTENDEDSEL),
                LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY);
    }

    switch (row.kind) {
      case ControlKind::TextBox:
        EXPECT_EQ(editor.Text(row.control), "0");
        break;
      case ControlKind::DropDownList:
        EXPECT_EQ(editor.Selected(row.control), -1);
        EXPECT_EQ(editor.Text(row.control), "");
        break;
      case ControlKind::ListBox:
        EXPECT_TRUE(editor.Entries(row.control).empty());
        break;
      default:
        EXPECT_EQ(editor.Text(row.control), row.caption);
    }

    // FrmHero is named beside InsideFrmHero because that function looks at containers only.
    const bool locked = row.control == Control::CmdRead || row.control == Control::CmdSave ||
                        row.control == Control::FrmHero || InsideFrmHero(row.control);
    EXPECT_EQ(editor.Enabled(row.control), !locked);
  }
  EXPECT_EQ(editor.CheckState(Control::ckBow), BST_UNCHECKED);
  EXPECT_EQ(editor.Entries(Control::cbItemColor).size(), ColourList.size());
  EXPECT_EQ(editor.Entries(Control::cbBowCount).back(), ArrowPatternList.back());
}

TEST(Window, FixedSizeCentredOnTheScreenWithATaskBarButton) {
  EditorDriver editor;
  const HWND window = editor.Window();
  EXPECT_EQ(WindowText(window), "Vexmora V0.2 By Tobrecht");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_EQ(GetParent(window), nullptr);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);

  RECT client;
  GetClientRect(window, &client);
  // A client rectangle begins at 0, 0, so its right and bottom are the width and height.
  EXPECT_EQ(client.right, Pixels(FormClientWidth, ScreenDpi()));
  EXPECT_EQ(client.bottom, Pixels(FormClientHeight, ScreenDpi()));
  RECT frame;
  GetWindowRect(window, &frame);
  // Halving whole pixels can drop a half on either side, hence the tolerance of one pixel.
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST(Window, TabVisitsOnlyTheButtonsThatAreEnabledAtStartUp) {
  EditorDriver editor;
  editor.Keys({});
  EXPECT_TRUE(FocusComesTo(editor, "CmdInit")) << NameOf(editor.Focus());
  EXPECT_EQ(TabWalk(editor, 10), (std::vector<std::string>{"CmdInit", "CmdExit"}));
}

TEST(Window, LockedFrameTakesNoClicksAndLooksGreyed) {
  EditorDriver editor;
  for (Control control : {Control::cmdModRead, Control::cmdModSave, Control::lstItem, txtItemNum(0),
                          Control::cbItemColor, Control::ckBow, Control::txtBowSpd}) {
    SCOPED_TRACE(LayoutOf(control).name);
    editor.ClickAt(control);
    EXPECT_TRUE(NoBox(editor));
    EXPECT_NE(editor.Focus(), editor.Find(control));
  }
  EXPECT_EQ(editor.CheckState(Control::ckBow), BST_UNCHECKED);
  // Greyed text has no black in it; the caption of an enabled control has.
  EXPECT_EQ(CountPixels(editor.Find(Label1(1)), Black), 0);
  EXPECT_EQ(CountPixels(editor.Find(Label1(22)), Black), 0);
  // This is the counterpart to the two zero counts above: it shows that black text is found on the
  // screen when there is some, without which a count of zero would prove little.
  EXPECT_TRUE(
      WaitUntil([&] { return CountPixels(editor.Find(Control::CmdInit), Black) > 0; }, EffectTimeout));
}

TEST(Window, AccessKeysPressOnlyEnabledButtons) {
  EditorDriver editor;
  editor.AltKey('r');
  editor.AltKey('s');
  EXPECT_TRUE(NoBox(editor));
  EXPECT_FALSE(editor.Enabled(Control::CmdSave));
  EXPECT_FALSE(editor.Enabled(Control::FrmHero));

  // With no game running, "初始化(&I)" answers with a box.
  editor.AltKey('i');
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->icon, "error");
  EXPECT_TRUE(editor.Press(*box, IDOK));
}

TEST(Window, ExitAsksAndOnlyYesEndsTheRun) {
  EditorDriver editor;
  editor.AltKey('x');
  auto box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "确定要退出修改器吗?");
  EXPECT_EQ(box->title, "确认");
  EXPECT_EQ(box->buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(box->defaultButton, IDNO);
  EXPECT_EQ(box->icon, "question");
  EXPECT_TRUE(editor.Press(*box, IDNO));
  EXPECT_FALSE(editor.WaitExit(QuietPeriod));

  // Enter presses the focused button; in the box it answers No. Alt+X has left the focus on CmdExit.
  editor.Keys({VK_TAB});
  ASSERT_TRUE(FocusComesTo(editor, "CmdInit")) << NameOf(editor.Focus());
  editor.Keys({VK_TAB});
  ASSERT_TRUE(FocusComesTo(editor, "CmdExit")) << NameOf(editor.Focus());
  editor.Keys({VK_RETURN});
  box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "确定要退出修改器吗?");
  editor.Keys({VK_RETURN});
  // The box must be gone before the run is watched, or the editor could seem to stay open merely
  // because the question was still waiting.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box->window); }, EffectTimeout));
  EXPECT_FALSE(editor.WaitExit(QuietPeriod));
  EXPECT_TRUE(editor.Enabled(Control::CmdInit));
  EXPECT_EQ(editor.Text(txtItemNum(0)), "0");

  editor.Click(Control::CmdExit);
  box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_TRUE(editor.Press(*box, IDYES));
  EXPECT_TRUE(editor.WaitExit(EffectTimeout));
}

TEST(Window, CloseBoxAndAltF4EndTheRunWithoutAsking) {
  {
    // The inner scope ends the first editor before the second is started, so the two ways of
    // closing are tried on separate runs.
    EditorDriver editor;
    PostMessageW(editor.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(editor.WaitExit(EffectTimeout));
  }
  EditorDriver editor;
  editor.KeyWith(VK_MENU, VK_F4);
  EXPECT_TRUE(editor.WaitExit(EffectTimeout));
}

// The window's own menu of the additions opens on its client area; the caption keeps the system menu,
// which has the system's entries as well.
TEST(Window, ARightClickOnTheCaptionOpensTheSystemMenu) {
  EditorDriver editor;
  // Returns the height of the menu that a right click at this point opens, or 0 when none shows in
  // time, because `place` then stays zeroed.
  const auto openedHeight = [&](POINT screen) {
    MouseClick(editor.Window(), screen, 1, MouseButton::Right);
    HWND menu = nullptr;
    WaitUntil(
        [&] {
          menu = FindProcessWindow(editor.ProcessId(), L"#32768", L"");
          return menu && IsWindowVisible(menu);
        },
        EffectTimeout);
    RECT place{};
    if (menu) GetWindowRect(menu, &place);
    PressKeys(editor.Window(), {VK_ESCAPE, VK_ESCAPE});
    // The first menu must be gone before the next call, which looks for a menu by the same class
    // and could otherwise measure the old one. With no menu the handle is null, which is not
    // visible, and the wait ends at once.
    WaitUntil([&] { return !IsWindowVisible(menu); }, EffectTimeout);
    return place.bottom - place.top;
  };
  RECT frame{}, client{};
  GetWindowRect(editor.Window(), &frame);
  GetClientRect(editor.Window(), &client);
  POINT ground{client.right - 6, 6};
  ClientToScreen(editor.Window(), &ground);
  POINT belowTop{0, 0};
  ClientToScreen(editor.Window(), &belowTop);
  // The client area's top edge is the caption's lower limit, so the midpoint falls inside the
  // caption: with the frame's top at 100 and the client area's at 130, the click lands at 115.
  const POINT caption{(frame.left + frame.right) / 2, (frame.top + belowTop.y) / 2};
  ASSERT_TRUE(BringToForeground(editor.Window()));
  const int additions = openedHeight(ground);
  const int system = openedHeight(caption);
  EXPECT_GT(additions, 0) << "a right click on the window's ground opened no menu";
  // Heights are compared with each other, as their pixels depend on font and scaling. The check
  // above is needed too: were `additions` 0, a menu of any height would pass here.
  EXPECT_GT(system, 2 * additions) << "a right click on the caption opened no system menu";
}

TEST(Window, ForumLinkIsRedAndOpensTheAddress) {
  const std::wstring log = OpenedLog();
  if (UnderWine()) {
    ASSERT_FALSE(log.empty()) << "VEXMORA_OPENED_LOG names no file";
    // A log left by an earlier run would satisfy the wait below before this click had opened
    // anything.
    DeleteFileW(log.c_str());
  }
  EditorDriver editor;
  editor.Keys({});
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(editor.Find(Control::Label2), Red) > 20; }, EffectTimeout));
  if (!UnderWine())
    GTEST_SKIP() << "a click would open this machine's browser; the address it opens is checked under Wine, "
                    "where a stand-in browser notes it";
  editor.ClickAt(Control::Label2);
  EXPECT_TRUE(WaitUntil([&] { return !ReadWholeFile(log).empty(); }, EffectTimeout));
  EXPECT_EQ(ReadWholeFile(log), ShellUrl(ForumAddress) + "\n");
  EXPECT_FALSE(editor.CurrentBox());
  EXPECT_FALSE(editor.Enabled(Control::CmdRead));
}

// The editor attached to the stand-in game with an item read, so that FrmHero is open.
struct WindowWithItem : testing::Test {
  static std::vector<ScenarioItem> Items() {
    std::vector<ScenarioItem> items = {ScenarioItem("长弓"), ScenarioItem("宝珠")};
    items[0].Set(ItemKindOffset, Weapon).Set(WeaponClassOffset, 4).Set(ColorIndexOffset, 1);
    // Attribute h holds the value h, so an entry's value tells which attribute it came from: entry
    // 5 must show 5, which the input box test relies on.
    for (int h = 0; h < AttrCount; ++h) items[0].Set(WeaponAttrStart + AttrStride * h, h);
    items[1].Set(ItemKindOffset, SpecialItem);
    return items;
  }

  void Read(int item) { OpenAndRead(game, editor, item); }

  // The session has to stay declared before the two references, since members are initialised in
  // order of declaration and these bind to parts of it.
  Session session{Items()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

TEST_F(WindowWithItem, TabWalksEveryUsableControlInTheTablesOrder) {
  Read(0);
  ASSERT_TRUE(editor.Enabled(Control::frmBow));
  const std::vector<std::string> order = {
      "CmdRead",        "CmdSave",        "CmdExit",        "cbItemColor",    "txtItemNum(0)",
      "txtItemNum(1)",  "txtItemNum(2)",  "txtItemNum(3)",  "txtItemNum(4)",  "txtItemNum(5)",
      "txtItemNum(6)",  "txtItemNum(7)",  "txtItemNum(8)",  "txtItemNum(9)",  "txtItemNum(10)",
      "txtItemNum(11)", "txtItemNum(14)", "txtItemNum(15)", "txtItemNum(16)", "txtItemNum(17)",
      "txtItemNum(18)", "txtItemNum(19)", "txtItemNum(20)", "txtItemNum(21)", "lstItem",
      "cmdModRead",     "cmdModSave",     "ckBow",          "cbBowDef",       "cbBowCount",
      "txtBowSpd"};
  std::vector<std::string> walk = TabWalk(editor, 40);
  // Tab goes round: start the comparison where the table starts.
  const auto first = std::find(walk.begin(), walk.end(), order.front());
  ASSERT_NE(first, walk.end()) << testing::PrintToString(walk);
  // Rotating keeps the cyclic order and changes only the starting point, so the result does not
  // depend on where the focus was after reading. The order has 31 stops, within the 40 presses
  // allowed.
  std::rotate(walk.begin(), first, walk.end());
  EXPECT_EQ(walk, order);

  // Alt+I no longer reaches the disabled "初始化(&I)"; Alt+S saves.
  editor.AltKey('i');
  EXPECT_TRUE(NoBox(editor));
  editor.AltKey('s');
  EXPECT_FALSE(NoBox(editor));
  const auto saved = editor.WaitBox();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(editor.Press(*saved, IDOK));
  EXPECT_EQ(SettledButtons(editor, Attached), Attached);
  EXPECT_TRUE(editor.Usable(Control::CmdRead));
  EXPECT_NE(editor.Focus(), editor.Find(Control::CmdSave));
}

TEST_F(WindowWithItem, OpenFrameDrawsItsCaptionsInTheTextColour) {
  Read(0);
  editor.Keys({});
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(editor.Find(Label1(1)), Black) > 0; }, EffectTimeout));
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(editor.Find(Label1(22)), Black) > 0; }, EffectTimeout));
}

TEST_F(WindowWithItem, Label1ZeroGrowsWithTheKindCaptionAndStaysLeftOfLabel1One) {
  Read(1);
  ASSERT_EQ(editor.Text(Label1(0)), "物品种类:特殊物品");
  const RECT label = editor.ClientRect(Label1(0));
  EXPECT_EQ(label.right - label.left, CaptionSize("物品种类:特殊物品").cx);
  EXPECT_LT(label.right, editor.ClientRect(Label1(1)).left);

  // A shorter caption leaves nothing of the longer one behind.
  Read(0);
  ASSERT_EQ(editor.Text(Label1(0)), "物品种类:武器");
  RECT shrunk;
  GetWindowRect(editor.Find(Label1(0)), &shrunk);
  // The kind shrinks from four characters to two. Half the old label's width, measured from the
  // new right edge, therefore covers the place where the last two stood.
  const RECT vacated{shrunk.right, shrunk.top, shrunk.right + (label.right - label.left) / 2, shrunk.bottom};
  editor.Keys({});
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(vacated, Black) == 0; }, EffectTimeout));
}

TEST_F(WindowWithItem, DropDownListTakesNoTypedText) {
  Read(0);
  // Shift+Tab from the first box reaches the colour list.
  editor.ClickAt(txtItemNum(0));
  editor.KeyWith(VK_SHIFT, VK_TAB);
  ASSERT_TRUE(WaitUntil([&] { return editor.Focus() == editor.Find(Control::cbItemColor); }, EffectTimeout));
  editor.Type("xyz7");
  // Watched for a while: typed text would show in the list's box.
  const std::vector<std::string> entries = editor.Entries(Control::cbItemColor);
  std::string shown;
  // The wait is used in reverse: it ends early only if the list shows a text that is not one of
  // its entries, and running out the quiet period is the pass. Typing may still move the selection
  // to another entry.
  const bool taken = WaitUntil(
      [&] {
        shown = editor.Text(Control::cbItemColor);
        return std::find(entries.begin(), entries.end(), shown) == entries.end();
      },
      QuietPeriod);
  EXPECT_FALSE(taken) << shown;
}

TEST_F(WindowWithItem, InputBoxStandsBelowTheWindowsTopEdgeWithTheValueSelected) {
  Read(0);
  editor.DoubleClickEntry(5);
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, "数值更改");
  EXPECT_EQ(box->text, "请输入要更改的数值");
  EXPECT_EQ(box->defaultButton, IDOK);
  EXPECT_EQ(editor.InputText(*box), "5");
  // EM_GETSEL returns the selection's start in the low word and its end in the high word. For the
  // one-character text "5", fully selected, these are 0 and 1.
  const DWORD selection = DWORD(SendMessageW(GetDlgItem(box->window, InputBoxEditId), EM_GETSEL, 0, 0));
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), 1);
  RECT boxRect, form;
  GetWindowRect(box->window, &boxRect);
  GetWindowRect(editor.Window(), &form);
  EXPECT_EQ(boxRect.left, form.left);
  // The offset is in twips, like the layout: 500 twips are about 33 pixels at 96 dpi, and more on
  // a screen with a higher setting.
  EXPECT_EQ(boxRect.top, form.top + Pixels(500, ScreenDpi()));
  EXPECT_TRUE(editor.Press(*box, IDCANCEL));
  EXPECT_EQ(editor.Entries(Control::lstItem)[5], std::string(AttrName[5]) + "-5");
}

}  // namespace
