// "初始化(&I)" against the stand-in game: the failure without a game, the hook in the game's code, the
// item address that the hooked routine publishes, and a second start against the same game.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/Steps.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"

namespace {

using namespace steps;

constexpr std::uint32_t HookAddress = 0x46624E;
constexpr std::uint32_t ItemSlot = 0x48FFF0;
const std::vector<std::uint8_t> HookBytes = {0x89, 0x0D, 0xF0, 0xFF, 0x48, 0x00, 0xC2, 0x08, 0x00};
constexpr wchar_t GameClass[] = L"SHADOW_FLARE";
constexpr wchar_t GameTitle[] = L"ShadowFlare for Window98/Me/2000/XP";

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
  return {bytes.begin() + from, bytes.begin() + to};
}

LRESULT CALLBACK DecoyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// A top-level window of this test program that looks partly like the game's. It has a thread of its own
// that answers messages, as the window of a running program does. It stays hidden, which a search by
// class and title does not mind, so that it takes the focus from no one.
class DecoyWindow {
 public:
  DecoyWindow(std::wstring className, std::wstring title)
      : thread_([this, className, title] { Run(className, title); }) {
    WaitUntil([&] { return ready_.load(); }, EffectTimeout);
    if (!window_) {
      thread_.join();
      throw std::runtime_error("cannot create a decoy window");
    }
  }
  ~DecoyWindow() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    thread_.join();
  }
  DecoyWindow(const DecoyWindow&) = delete;
  DecoyWindow& operator=(const DecoyWindow&) = delete;

 private:
  void Run(const std::wstring& className, const std::wstring& title) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DecoyProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className.c_str();
    // A second decoy of the same class finds it registered already.
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 240, 120,
                              nullptr, nullptr, windowClass.hInstance, nullptr);
    ready_ = true;
    if (!window_) return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  }

  std::atomic<HWND> window_{nullptr};
  std::atomic<bool> ready_{false};
  std::thread thread_;
};

struct Decoy {
  const wchar_t* className;
  const wchar_t* title;
};
// The game's class under a title that only begins like the game's, and the game's title under another class.
constexpr Decoy RightClassOnly = {GameClass, L"ShadowFlare"};
constexpr Decoy RightTitleOnly = {L"ShadowFlareLauncher", GameTitle};

TEST(Attaching, WithoutTheGameOnlyAnErrorAndAGameStartedLaterAttaches) {
  EditorDriver editor;
  struct Case {
    const char* name;
    std::vector<Decoy> decoys;
    bool accessKey;  // Alt+I instead of a click
  };
  const Case cases[] = {
      {"no window at all", {}, false},
      {"a window of the game's class only", {RightClassOnly}, true},
      {"a window with the game's title only", {RightTitleOnly}, false},
      {"both decoys at once", {RightClassOnly, RightTitleOnly}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<DecoyWindow>> decoys;
    for (const Decoy& decoy : c.decoys)
      decoys.push_back(std::make_unique<DecoyWindow>(decoy.className, decoy.title));
    if (c.accessKey)
      editor.AltKey('i');
    else
      editor.Click(Control::CmdInit);
    const auto box = editor.WaitBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, "初始化出错");
    EXPECT_EQ(box->text, "请先运行游戏!");
    EXPECT_EQ(box->icon, "error");
    EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
    ASSERT_TRUE(editor.Press(*box, IDOK));
    EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);
  }

  // The user starts the game, with the decoys still about, and presses again.
  const DecoyWindow sameClass(RightClassOnly.className, RightClassOnly.title);
  const DecoyWindow sameTitle(RightTitleOnly.className, RightTitleOnly.title);
  GameDriver game;
  const std::vector<std::uint8_t> before = game.ReadBytes(HookAddress, 16);
  ASSERT_EQ(before.size(), 16u);
  ASSERT_NE(Slice(before, 0, 9), HookBytes);

  editor.Click(Control::CmdInit);
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, "提示");
  EXPECT_EQ(box->text, "初始化成功完成!");
  EXPECT_EQ(box->icon, "information");
  EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
  // The hook is in while the box is up; the buttons change only once it has been closed.
  const std::vector<std::uint8_t> after = game.ReadBytes(HookAddress, 16);
  ASSERT_EQ(after.size(), 16u);
  EXPECT_EQ(Slice(after, 0, 9), HookBytes);
  EXPECT_EQ(Slice(after, 9, 16), Slice(before, 9, 16));
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);

  ASSERT_TRUE(editor.Press(*box, IDOK));
  EXPECT_EQ(SettledButtons(editor, Attached), Attached);
  // The focus leaves the disabled button for the one the user presses next.
  EXPECT_TRUE(WaitUntil([&] { return editor.Focus() == editor.Find(Control::CmdRead); }, EffectTimeout));
  EXPECT_TRUE(game.Responding());
}

// A game with one item of each of three kinds, whose captions tell the reads apart, and the editor.
struct AttachedToGame : testing::Test {
  static std::vector<ScenarioItem> Items() {
    std::vector<ScenarioItem> items = {ScenarioItem("短剑"), ScenarioItem("皮甲"), ScenarioItem("药草")};
    items[0].Set(ItemKindOffset, Weapon).Set(WeaponClassOffset, 1);
    items[1].Set(ItemKindOffset, Armour);
    items[2].Set(ItemKindOffset, Medicine);
    return items;
  }
  static constexpr const char* Captions[] = {"物品种类:武器", "物品种类:防具", "物品种类:药品"};

  GameDriver game{Items()};
  EditorDriver editor;
};

TEST_F(AttachedToGame, TheHookedRoutinePublishesEachOpenedItemAndInitStaysOff) {
  Attach(editor);
  const std::uint32_t opened = game.OpenCount();
  const std::uint32_t shown = game.ShownItem();
  for (int index : {0, 2, 1, 1}) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(game.OpenItem(index));
    EXPECT_EQ(game.ReadLong(ItemSlot), std::int32_t(game.Records()[index]));
  }
  // The routine returns at once now: its own body has not run since.
  EXPECT_EQ(game.OpenCount(), opened);
  EXPECT_EQ(game.ShownItem(), shown);
  EXPECT_TRUE(game.Responding());

  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    OpenAndRead(game, editor, index, index == 1 ? Pressing::AccessKey : Pressing::Mouse);
    EXPECT_EQ(editor.Text(Label1(0)), Captions[index]);
    EXPECT_FALSE(editor.Enabled(Control::CmdInit));
    EXPECT_TRUE(editor.Enabled(Control::CmdRead));
  }
  editor.AltKey('i');
  EXPECT_TRUE(NoBox(editor));
  EXPECT_FALSE(editor.Enabled(Control::CmdInit));
}

// A thread of the game calls the routine without pause while the editor patches it. Each round attaches
// a fresh game with a fresh editor, so that every round patches the game's own code.
TEST(Attaching, ABusyGameLivesOnAndItsSlotStillNamesTheItemOpened) {
  constexpr int Rounds = 3;
  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE(round);
    GameDriver game(AttachedToGame::Items(), GameDriver::RoutineCalls::WithoutPause);
    ASSERT_TRUE(game.BusyCallsGoOn(1000));
    EditorDriver editor;
    Attach(editor);
    ASSERT_TRUE(game.BusyCallsGoOn(10000)) << "the game ended with code " << game.ExitCode();
    EXPECT_EQ(game.ReadBytes(HookAddress, HookBytes.size()), HookBytes);
    const int index = (round + 1) % 3;
    OpenAndRead(game, editor, index, Pressing::Message);
    EXPECT_EQ(editor.Text(Label1(0)), AttachedToGame::Captions[index]);
    EXPECT_TRUE(game.BusyCallsGoOn(10000));
    EXPECT_TRUE(game.Responding());
  }
}

TEST_F(AttachedToGame, ASecondStartAttachesAgainAndLeavesTheGamesCodeAsItWas) {
  Attach(editor);
  const std::vector<std::uint8_t> code = game.ReadBytes(HookAddress - 64, 128);
  ASSERT_EQ(Slice(code, 64, 73), HookBytes);
  PostMessageW(editor.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(editor.WaitExit(EffectTimeout));

  EditorDriver again;
  Attach(again);
  EXPECT_EQ(game.ReadBytes(HookAddress - 64, 128), code);
  OpenAndRead(game, again, 1, Pressing::Mouse);
  EXPECT_EQ(again.Text(Label1(0)), Captions[1]);
  EXPECT_EQ(game.Slot(), game.Records()[1]);
  EXPECT_EQ(again.Entries(Control::lstItem), EntriesOf(Items()[1], ArmourAttrStart));
}

}  // namespace
