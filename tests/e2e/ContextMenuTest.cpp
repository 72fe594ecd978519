// The window's own right-click menu, which every desktop shows where a window manager keeps the system
// menu for itself: a right click on the window's ground, Shift+F10 and the menu key open it, with the
// additions of the system menu, their access keys and their states. In a text box the two keys open the
// box's own menu. Keys and clicks come as a player gives them (AtTheKeyboard.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "e2e/AtTheKeyboard.h"
#include "item/ItemMessages.h"
#include "library/LibraryMessages.h"

namespace {

using namespace steps;

// How many entries the menu has: "物品库(&L)...", "复制物品(&C)", "粘贴物品(&V)", "跟随游戏(&F)" and
// "撤销上次保存(&U)".
constexpr int MenuEntries = 5;

struct RightClickMenu : AtTheKeyboard {
  bool MenuAfter(const std::string& keys) {
    player.Keys(keys);
    return WaitUntil([&] { return Menu() != nullptr; }, EffectTimeout);
  }
  bool MenuClosedBy(const std::string& keys) {
    player.Keys(keys);
    return WaitUntil([&] { return Menu() == nullptr; }, EffectTimeout);
  }

  // How each entry of the open menu is drawn, in its rows from the top: greyed (its text in the system's
  // grey) or not (in the menu's text colour); nothing for a row with neither.
  enum class Entry { Greyed, Enabled };
  std::vector<std::optional<Entry>> DrawnEntries() const {
    std::vector<std::optional<Entry>> seen;
    const auto picture = SettledMenu();
    if (!picture) return seen;
    const RECT& frame = picture->frame;
    const int rowHeight = (frame.bottom - frame.top) / MenuEntries;
    for (int row = 0; row < MenuEntries; ++row) {
      const RECT part{frame.left, frame.top + row * rowHeight, frame.right,
                      frame.top + (row + 1) * rowHeight};
      seen.push_back(picture->Count(part, COLOR_MENUTEXT) > 0   ? std::optional(Entry::Enabled)
                     : picture->Count(part, COLOR_GRAYTEXT) > 0 ? std::optional(Entry::Greyed)
                                                                : std::nullopt);
    }
    return seen;
  }
};

using Entries = std::vector<std::optional<RightClickMenu::Entry>>;
constexpr auto Enabled = RightClickMenu::Entry::Enabled;
constexpr auto Greyed = RightClickMenu::Entry::Greyed;

TEST_F(RightClickMenu, ARightClickOnTheWindowsGroundOpensTheAdditionsWithTheirStates) {
  ASSERT_TRUE(MenuAfterRightClick()) << "a right click opened no menu";
  EXPECT_EQ(DrawnEntries(), (Entries{Enabled, Enabled, Enabled, Enabled, Greyed}))
      << "the undo is greyed: nothing to take back";
  player.Keys("u");
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "the greyed entry did something";
  if (Menu()) {
    ASSERT_TRUE(MenuClosedBy("Escape"));
  }
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));

  const Bytes before = RecordBytes(game, Sword);
  editor.SetText(txtItemNum(0), "4321");
  const auto saved = Press(editor, Control::CmdSave);
  ASSERT_TRUE(saved && saved->text == SavedText) << "the save did not go in";
  ASSERT_TRUE(CloseLast(editor, *saved));
  ASSERT_TRUE(MenuAfterRightClick()) << "a right click opened no menu";
  EXPECT_EQ(DrawnEntries(), (Entries{Enabled, Greyed, Greyed, Enabled, Enabled}))
      << "no item is open to copy or fill";
  player.Keys("u");
  const auto question = editor.WaitBox();
  ASSERT_TRUE(question) << "the undo's entry asked nothing";
  EXPECT_EQ(question->title, UndoTitle);
  const auto undone = BoxAfterAnswer(*question, "y");
  ASSERT_TRUE(undone && undone->title == UndoneTitle) << "no undo";
  ASSERT_TRUE(Answer(*undone, "Return"));
  EXPECT_EQ(Differences(before, RecordBytes(game, Sword)), "");
}

// Shift+F10 opens the menu below the control with the focus, the menu key too; L opens the library.
TEST_F(RightClickMenu, ShiftF10AndTheMenuKeyOpenItBelowTheFocus) {
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  ASSERT_TRUE(MenuAfter("shift+F10")) << "Shift+F10 opened no menu";
  RECT menu{}, read{};
  GetWindowRect(Menu(), &menu);
  GetWindowRect(editor.Find(Control::CmdRead), &read);
  EXPECT_EQ(menu.left, read.left);
  EXPECT_EQ(menu.top, read.bottom);
  ASSERT_TRUE(MenuClosedBy("Escape"));
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));

  ASSERT_TRUE(MenuAfter("Menu")) << "the menu key opened no menu";
  const auto library = BoxAfter("l");
  ASSERT_TRUE(library && library->title == LibraryTitle) << "L in the menu opened no library";
  ASSERT_TRUE(Answer(*library, "Escape"));
  EXPECT_TRUE(KeysGoTo(Control::CmdRead));
}

// The box's own menu has no entry L: it opens no library.
TEST_F(RightClickMenu, InATextBoxShiftF10OpensTheBoxsOwnMenu) {
  ClickOn(txtItemNum(0));
  ASSERT_TRUE(KeysGoTo(txtItemNum(0)));
  ASSERT_TRUE(MenuAfter("shift+F10")) << "Shift+F10 opened no menu";
  player.Keys("l");
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "the box's menu opened a box";
  if (Menu()) {
    ASSERT_TRUE(MenuClosedBy("Escape"));
  }
  EXPECT_TRUE(KeysGoTo(txtItemNum(0)));
}

}  // namespace
