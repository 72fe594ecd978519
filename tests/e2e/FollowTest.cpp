// "跟随游戏(&F)" as the player meets it: turned on with Ctrl+F or from the window's system menu, items opened
// in the game showing by themselves as "读取(&R)" shows them, nothing read over a change not yet saved or
// under an open box, no box for a slot or a game gone wrong, and the choice kept in the settings file
// across starts; the line above the buttons saying what it does, and the game's records byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/form/FormTexts.h"
#include "app/form/Settings.h"
#include "app/win32/WideText.h"
#include "base/MessageText.h"
#include "e2e/AtTheKeyboard.h"
#include "e2e/Steps.h"
#include "e2e/WindowSnapshot.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "resources/resource.h"
#include "support/Programs.h"

namespace {

using namespace steps;

constexpr std::int32_t AttrStarts[] = {WeaponAttrStart, ArmourAttrStart, AccessoryAttrStart};

// The line above the buttons while following is on; nothing while the window does not show it.
std::optional<std::string> FollowLine(const EditorDriver& editor) {
  HWND line = GetDlgItem(editor.Window(), IDC_FOLLOW_LINE);
  if (!line || !IsWindowVisible(line)) return std::nullopt;
  return WindowText(line);
}

bool LineSays(const EditorDriver& editor, std::string_view note) {
  return WaitUntil([&] { return FollowLine(editor) == note; }, EffectTimeout);
}

// Ctrl+F, pressed again while the line has not changed: on a loaded machine a window that has just
// closed can keep the key from the editor for a moment. The key is pressed only while the line still
// shows that following is as it was, so a press that did arrive is never undone.
void CtrlF(EditorDriver& editor) {
  const bool wasOn = FollowLine(editor).has_value();
  for (int press = 0; press < 3 && FollowLine(editor).has_value() == wasOn; ++press) {
    editor.KeyWith(VK_CONTROL, 'F');
    WaitUntil([&] { return FollowLine(editor).has_value() != wasOn; }, EffectTimeout / 3);
  }
  ASSERT_NE(FollowLine(editor).has_value(), wasOn)
      << "Ctrl+F did not turn following " << (wasOn ? "off" : "on");
}

// Alt+Space opens the menu under the window's icon and F picks the entry, again while the line has not
// changed, as for Ctrl+F.
void FromTheSystemMenu(EditorDriver& editor) {
  const bool wasOn = FollowLine(editor).has_value();
  const auto menuShown = [&] {
    HWND menu = FindProcessWindow(editor.ProcessId(), L"#32768", L"");
    return menu && IsWindowVisible(menu);
  };
  for (int press = 0; press < 3 && FollowLine(editor).has_value() == wasOn; ++press) {
    if (!menuShown()) {
      editor.KeyWith(VK_MENU, VK_SPACE);
      if (!WaitUntil(menuShown, EffectTimeout / 3)) continue;
    }
    PressKeys(editor.Window(), {'F'});
    WaitUntil([&] { return FollowLine(editor).has_value() != wasOn; }, EffectTimeout / 3);
  }
  ASSERT_NE(FollowLine(editor).has_value(), wasOn)
      << "the system menu did not turn following " << (wasOn ? "off" : "on");
}

// Once the window shows record `index` of the sample records: its attributes are the record's own.
bool Shows(const EditorDriver& editor, const GameDriver& game, int index) {
  const std::vector<std::string> entries = EntriesOf(game.Items().at(index), AttrStarts[index]);
  return WaitUntil([&] { return editor.Entries(Control::lstItem) == entries; }, EffectTimeout);
}

// The bow, the armour and the ring, the editor attached and following.
struct Following : testing::Test {
  void SetUp() override {
    CtrlF(editor);
    EXPECT_TRUE(LineSays(editor, FollowingText)) << FollowLine(editor).value_or("(no line)");
  }

  // The player opens record `index` in the game; true once the window shows it by itself.
  bool OpenAndSee(int index) { return game.OpenItem(index) && Shows(editor, game, index); }

  Session session{BowArmourRing()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

// The player stays in the game's window while the editor beside it follows.
TEST_F(Following, EachItemOpenedShowsByItselfAsTheReadButtonShowsIt) {
  const std::vector<Bytes> records = AllRecords(game);
  for (int index : {BowRecord, ArmourRecord, RingRecord, BowRecord}) {
    SCOPED_TRACE(game.Items().at(index).name);
    ASSERT_TRUE(BringToForeground(game.Window()));
    ASSERT_TRUE(OpenAndSee(index));
    EXPECT_TRUE(NoBox(editor));
    const WindowSnapshot followed = Capture(editor);
    EXPECT_EQ(FollowLine(editor), FollowingText);

    Read(editor);
    EXPECT_TRUE(Capture(editor) == followed) << "读取(&R) showed the item otherwise";
  }
  EXPECT_EQ(Differences(records, AllRecords(game)), "");
}

TEST_F(Following, NothingIsReadOverAChangeUntilItIsSaved) {
  ASSERT_TRUE(OpenAndSee(BowRecord));
  Bytes bow = RecordBytes(game, BowRecord);
  const std::vector<Bytes> records = AllRecords(game);
  editor.SetText(txtItemNum(0), "4321");
  const WindowSnapshot edited = Capture(editor);

  ASSERT_TRUE(game.OpenItem(ArmourRecord));
  EXPECT_TRUE(LineSays(editor, FollowEditsText)) << FollowLine(editor).value_or("(no line)");
  Sleep(DWORD(QuietPeriod.count()));
  EXPECT_TRUE(Capture(editor) == edited) << "the window read the armour over the change";
  EXPECT_TRUE(NoBox(editor));

  // The save goes into the bow, which the window still shows, and then the armour follows.
  const auto saved = Press(editor, Control::CmdSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, SavedText);
  EXPECT_TRUE(CloseLast(editor, *saved));
  EXPECT_TRUE(Shows(editor, game, ArmourRecord));
  EXPECT_TRUE(LineSays(editor, FollowingText));
  std::vector<Bytes> expected = records;
  Put(expected[BowRecord], BaseStatOffset, 4321);
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");
}

// A box open over the window, opened by the player in the editor, and the button that closes it leaving
// the window as it was.
struct BoxCase {
  const char* name;
  std::function<std::optional<Box>(EditorDriver&)> open;
  int close;
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

const BoxCase boxes[] = {
    {"InputBox",
     [](EditorDriver& editor) {
       editor.DoubleClickEntry(0);
       return editor.WaitBox();
     },
     IDCANCEL},
    {"ExitQuestion", [](EditorDriver& editor) { return Press(editor, Control::CmdExit); }, IDNO},
    {"ItemLibrary",
     [](EditorDriver& editor) {
       editor.KeyWith(VK_CONTROL, 'L');
       return WaitOwnedBox(editor.Window(), EffectTimeout, {IDC_LIBRARY_STATUS});
     },
     IDCANCEL},
};

struct FollowingUnderABox : Following, testing::WithParamInterface<BoxCase> {};

TEST_P(FollowingUnderABox, NothingIsReadUntilItCloses) {
  ASSERT_TRUE(OpenAndSee(BowRecord));
  const WindowSnapshot shown = Capture(editor);
  const auto box = GetParam().open(editor);
  ASSERT_TRUE(box) << "no box";

  ASSERT_TRUE(game.OpenItem(RingRecord));
  EXPECT_TRUE(LineSays(editor, FollowBoxOpenText)) << FollowLine(editor).value_or("(no line)");
  Sleep(DWORD(QuietPeriod.count()));
  EXPECT_TRUE(Capture(editor) == shown) << "the window read the ring under the box";

  ASSERT_TRUE(PressBoxButton(*box, GetParam().close));
  EXPECT_TRUE(Shows(editor, game, RingRecord));
  EXPECT_TRUE(LineSays(editor, FollowingText));
  EXPECT_TRUE(NoBox(editor));
}

INSTANTIATE_TEST_SUITE_P(Boxes, FollowingUnderABox, testing::ValuesIn(boxes),
                         [](const auto& info) { return std::string(info.param.name); });

// What the slot may name that is no item the editor can read.
struct SlotCase {
  const char* name;
  std::function<std::uint32_t(GameDriver&)> slot;
  friend void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }
};

const SlotCase slots[] = {
    {"NothingThere", [](GameDriver&) { return std::uint32_t(0x60000000); }},
    {"FreedRecord",
     [](GameDriver& game) {
       EXPECT_TRUE(game.FreeItem(ArmourRecord));
       return game.Records().at(ArmourRecord);
     }},
};

struct FollowingABadSlot : Following, testing::WithParamInterface<SlotCase> {};

TEST_P(FollowingABadSlot, OpensNoBoxAndTheNextItemShows) {
  ASSERT_TRUE(OpenAndSee(BowRecord));
  const WindowSnapshot shown = Capture(editor);

  game.SetSlot(GetParam().slot(game));
  EXPECT_TRUE(LineSays(editor, FollowUnreadableText)) << FollowLine(editor).value_or("(no line)");
  EXPECT_TRUE(NoBox(editor));
  EXPECT_TRUE(Capture(editor) == shown);

  EXPECT_TRUE(OpenAndSee(RingRecord));
  EXPECT_TRUE(LineSays(editor, FollowingText));
}

INSTANTIATE_TEST_SUITE_P(Slots, FollowingABadSlot, testing::ValuesIn(slots),
                         [](const auto& info) { return std::string(info.param.name); });

// The window says so at once; the game is detached, and said so once, by the next command, as without
// following.
TEST_F(Following, AnEndedGameOpensNoBoxAndTheNextReadDetaches) {
  ASSERT_TRUE(OpenAndSee(ArmourRecord));
  game.End();
  EXPECT_TRUE(LineSays(editor, FollowGameEndedText)) << FollowLine(editor).value_or("(no line)");
  Sleep(DWORD(QuietPeriod.count()));
  EXPECT_TRUE(NoBox(editor));
  EXPECT_EQ(SettledButtons(editor, ItemOpen), ItemOpen);

  const auto ended = Press(editor, Control::CmdRead);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->text, GameEndedMessage);
  EXPECT_TRUE(CloseLast(editor, *ended));
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);
  EXPECT_TRUE(LineSays(editor, FollowNotAttachedText)) << FollowLine(editor).value_or("(no line)");
  Sleep(DWORD(QuietPeriod.count()));
  EXPECT_TRUE(NoBox(editor));
}

// With the windows left to a window manager, which keeps Alt+Space and the title bar's icon for a menu of
// its own: Ctrl+F and the window's right-click menu, whose entry shows a check while following is on.
struct FollowingAtTheKeyboard : AtTheKeyboard {
  // Whether following's entry, the fourth of the menu's five, is drawn with a check: the menu's text
  // colour in the column left of the entries' texts, where only a check is drawn.
  std::optional<bool> EntryChecked() const {
    constexpr int Entries = 5, Row = 3;
    const auto picture = SettledMenu();
    if (!picture) return std::nullopt;
    const RECT& frame = picture->frame;
    const int rowHeight = (frame.bottom - frame.top) / Entries;
    const RECT column{frame.left + 2, frame.top + Row * rowHeight,
                      frame.left + 2 + GetSystemMetrics(SM_CXMENUCHECK), frame.top + (Row + 1) * rowHeight};
    return picture->Count(column, COLOR_MENUTEXT) > 0;
  }
  std::optional<bool> EntryCheckedInTheMenu() {
    if (!MenuAfterRightClick()) return std::nullopt;
    return EntryChecked();
  }
};

TEST_F(FollowingAtTheKeyboard, CtrlFTurnsItOnAndTheRightClickMenusCheckedEntryOff) {
  EXPECT_EQ(EntryCheckedInTheMenu(), false);
  player.Keys("Escape");
  ASSERT_TRUE(WaitUntil([&] { return Menu() == nullptr; }, EffectTimeout));
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));

  player.Keys("ctrl+f");
  EXPECT_TRUE(LineSays(editor, FollowingText)) << FollowLine(editor).value_or("(no line)");
  ASSERT_TRUE(game.OpenItem(Blade));
  EXPECT_TRUE(WaitUntil(
      [&] { return editor.Entries(Control::lstItem) == EntriesOf(game.Items()[Blade], WeaponAttrStart); },
      EffectTimeout))
      << "the blade did not show by itself";

  EXPECT_EQ(EntryCheckedInTheMenu(), true);
  player.Keys("f");
  EXPECT_TRUE(WaitUntil([&] { return !FollowLine(editor); }, EffectTimeout))
      << "F in the menu left following on";
  EXPECT_TRUE(KeysGoTo(Control::CmdRead));
}

// The editor started in a folder of the test's own, again and again, with the game running.
struct Restarting : testing::Test {
  // Once the settings file holds `settings`, which the editor writes right after the line has changed.
  bool Kept(const Settings& settings) const {
    const std::wstring path = folder.File(Wide(SettingsFileName));
    return WaitUntil([&] { return ReadWholeFile(path) == SettingsText(settings); }, EffectTimeout);
  }

  TempFolder folder;
  const std::string directory = Utf8(folder.Path());
  GameDriver game{BowArmourRing()};
};

TEST_F(Restarting, TheChoiceIsKeptForTheNextStart) {
  {
    EditorDriver editor(directory);
    EXPECT_EQ(FollowLine(editor), std::nullopt) << "following is on without a settings file";
    CtrlF(editor);
    EXPECT_TRUE(Kept({true}));
    const auto question = Press(editor, Control::CmdExit);
    ASSERT_TRUE(question);
    ASSERT_TRUE(editor.Press(*question, IDYES));
    ASSERT_TRUE(editor.WaitExit());
  }
  {
    EditorDriver editor(directory);
    EXPECT_TRUE(LineSays(editor, FollowNotAttachedText)) << FollowLine(editor).value_or("(no line)");
    Attach(editor);
    EXPECT_TRUE(LineSays(editor, FollowingText));
    ASSERT_TRUE(game.OpenItem(RingRecord));
    EXPECT_TRUE(Shows(editor, game, RingRecord));
    FromTheSystemMenu(editor);
    EXPECT_TRUE(Kept({false}));
  }
  EditorDriver editor(directory);
  Sleep(DWORD(QuietPeriod.count()));
  EXPECT_EQ(FollowLine(editor), std::nullopt);
}

TEST_F(Restarting, ADamagedSettingsFileMeansOff) {
  const std::string damaged = SettingsText({true}).substr(0, 16) + std::string("\0\xFF\xFE", 3);
  ASSERT_TRUE(WriteWholeFile(folder.File(Wide(SettingsFileName)), damaged));
  EditorDriver editor(directory);
  Attach(editor);
  ASSERT_TRUE(game.OpenItem(ArmourRecord));
  Sleep(DWORD(QuietPeriod.count()));
  EXPECT_EQ(FollowLine(editor), std::nullopt);
  EXPECT_TRUE(editor.Entries(Control::lstItem).empty()) << "the armour showed without following";

  // Turned on, it writes the file whole again.
  CtrlF(editor);
  EXPECT_TRUE(Kept({true}));
}

// A folder where the settings file would go: the file cannot be replaced, which a box says, and
// following is on for this run all the same.
TEST_F(Restarting, AChoiceThatCannotBeKeptIsSaid) {
  ASSERT_TRUE(CreateDirectoryW(folder.File(Wide(SettingsFileName)).c_str(), nullptr));
  EditorDriver editor(directory);
  editor.KeyWith(VK_CONTROL, 'F');
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, FillIn(SettingsNotKeptText, {SettingsFileName, FollowOffText}));
  EXPECT_EQ(box->icon, "error");
  EXPECT_TRUE(CloseLast(editor, *box));
  EXPECT_EQ(FollowLine(editor), FollowNotAttachedText);
  // The test's folder goes with its files only.
  EXPECT_TRUE(RemoveDirectoryW(folder.File(Wide(SettingsFileName)).c_str()));
}

}  // namespace
