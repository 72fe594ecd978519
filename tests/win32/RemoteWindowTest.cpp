// The window drivers of the tests, tried on the stand-in game's window: a window of another process,
// reached with real input as the end-to-end tests reach the editor.
#include <gtest/gtest.h>
#include <windows.h>

#include "standin/TestChannel.h"
#include "support/GameDriver.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"

namespace {

// Input and posted messages are handled by the other process in its own time, so a result is
// waited for up to this limit.
constexpr auto Patience = std::chrono::seconds(20);

struct GameWindow : testing::Test {
  GameDriver game;
  // Members are initialised in declaration order, so game has to stay above the two handles that
  // are looked up through it.
  HWND list = FindDescendant(game.Window(), StandinItemList);
  HWND button = FindDescendant(game.Window(), StandinOpenButton);

  // The lambda asks the game anew on each try; index counts from 0, like the list's entries.
  bool Shows(int index) {
    return WaitUntil([&] { return game.ShownItem() == game.Records()[index]; }, Patience);
  }
};

TEST_F(GameWindow, ControlsAndListsAreReadFromOutside) {
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(WindowText(button), "查看物品");
  EXPECT_EQ(ClassOf(list), "ListBox");
  const std::vector<std::string> entries = ListEntries(list);
  // Has to stop the test on a mismatch, because the loop indexes Items() by the number of entries
  // read.
  ASSERT_EQ(entries.size(), game.Items().size());
  for (std::size_t n = 0; n < entries.size(); ++n) EXPECT_EQ(entries[n], game.Items()[n].name);
  EXPECT_EQ(ListSelection(list), 0);
  SelectEntry(list, 3);
  EXPECT_EQ(ListSelection(list), 3);
  EXPECT_TRUE(Usable(button));
  EXPECT_EQ(FindDescendant(game.Window(), 4242), nullptr);
}

TEST_F(GameWindow, KeysReachTheFocusedControl) {
  ASSERT_TRUE(BringToForeground(game.Window()));
  // Real keys go to whichever control has the focus, so the first VK_DOWN only means something
  // once the list holds it.
  ASSERT_EQ(FocusOf(game.Window()), list);
  PressKeys(game.Window(), {VK_DOWN, VK_DOWN});
  // The selection starts at entry 0, so two steps down end at 2. Waiting here keeps Enter from
  // being judged against an earlier entry.
  EXPECT_TRUE(WaitUntil([&] { return ListSelection(list) == 2; }, Patience));
  PressKeys(game.Window(), {VK_RETURN});
  EXPECT_TRUE(Shows(2));
  PressKeys(game.Window(), {VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(game.Window()) == button; }, Patience));
  PressKeys(game.Window(), {VK_UP});  // a button ignores it; the list keeps its selection
  PressKeys(game.Window(), {VK_SPACE});
  // Enter in the list was the first opening and Space on the button the second; a count of 2 also
  // shows that VK_UP opened nothing.
  EXPECT_TRUE(WaitUntil([&] { return game.OpenCount() == 2; }, Patience));
  EXPECT_EQ(ListSelection(list), 2);
}

TEST_F(GameWindow, MouseDoubleClickOpensAnEntryAndAClickPressesAButton) {
  ASSERT_TRUE(BringToForeground(game.Window()));
  const RECT entry = EntryRect(list, 5);
  MouseClick(game.Window(), {(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2}, 2);
  EXPECT_TRUE(Shows(5));
  EXPECT_EQ(ListSelection(list), 5);

  // Entry 5 is still shown from the double click, so another entry is chosen: Shows(1) can then
  // only come true through the button.
  SelectEntry(list, 1);
  RECT place;
  GetWindowRect(button, &place);
  MouseClick(game.Window(), {(place.left + place.right) / 2, (place.top + place.bottom) / 2}, 1);
  EXPECT_TRUE(Shows(1));
  // The double click counts as one opening, not two, and the button adds the other.
  EXPECT_EQ(game.OpenCount(), 2u);
}

TEST_F(GameWindow, MessageBoxesOfAnotherProcessAreReadAndAnswered) {
  struct Case {
    const char* name;
    UINT style;
    std::vector<int> buttons;
    int defaultButton;
    const char* icon;
    int press;
  };
  // Both questions are answered with the button that is not the default (Yes where No is the
  // default, No where Yes is), so an answer that merely took the default would fail.
  for (const Case& c :
       {Case{"notice", MB_OK | MB_ICONINFORMATION, {IDOK}, IDOK, "information", IDOK},
        Case{"failure", MB_OK | MB_ICONERROR, {IDOK}, IDOK, "error", IDOK},
        Case{"question, No first",
             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
             {IDYES, IDNO},
             IDNO,
             "question",
             IDYES},
        Case{"question", MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES, "question", IDNO}}) {
    // Posted rather than sent, so that this thread is free to find and answer the box while it is
    // open.
    PostMessageW(game.Window(), StandinShowBox, c.style, 0);
    const std::optional<Box> box = WaitOwnedBox(game.Window(), Patience);
    ASSERT_TRUE(box) << c.name;
    EXPECT_EQ(box->title, "替身游戏") << c.name;
    EXPECT_EQ(box->text, "要保存这件物品吗?") << c.name;
    EXPECT_EQ(box->buttons, c.buttons) << c.name;
    EXPECT_EQ(box->defaultButton, c.defaultButton) << c.name;
    EXPECT_EQ(box->icon, c.icon) << c.name;
    ASSERT_TRUE(PressBoxButton(*box, c.press)) << c.name;
    // The answer is polled, since the game may record it a moment after the button was pressed.
    EXPECT_TRUE(
        WaitUntil([&] { return SendWithTimeout(game.Window(), StandinBoxAnswer) == c.press; }, Patience))
        << c.name;
  }
  EXPECT_FALSE(FindOwnedBox(game.Window()));
}

TEST_F(GameWindow, AccessKeysAndEnterAnswerABoxWithRealKeys) {
  struct Case {
    const char* name;
    // Element 0 is the modifier to hold, or 0 for none; element 1 is the key itself.
    std::vector<WORD> modifierAndKey;
    int answer;
  };
  // No is the default in each case, so Alt+Y proves that the access key was obeyed and Enter
  // proves that the default was.
  for (const Case& c : {Case{"Alt+N", {VK_MENU, 'N'}, IDNO}, Case{"Alt+Y", {VK_MENU, 'Y'}, IDYES},
                        Case{"Enter takes the default", {0, VK_RETURN}, IDNO}}) {
    PostMessageW(game.Window(), StandinShowBox, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0);
    const std::optional<Box> box = WaitOwnedBox(game.Window(), Patience);
    ASSERT_TRUE(box) << c.name;
    ASSERT_TRUE(BringToForeground(box->window)) << c.name;
    if (c.modifierAndKey[0]) {
      PressWithModifier(box->window, c.modifierAndKey[0], c.modifierAndKey[1]);
    } else {
      PressKeys(box->window, {c.modifierAndKey[1]});
    }
    // The box must be gone before the answer is read, as the read below is made once and not
    // repeated.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box->window); }, Patience)) << c.name;
    EXPECT_EQ(SendWithTimeout(game.Window(), StandinBoxAnswer), c.answer) << c.name;
  }
}

}  // namespace
