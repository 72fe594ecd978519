// Taking saves back as the user does: Ctrl+Z outside a text box, or "撤销上次保存(&U)" under the window's
// icon by keyboard; the question, the answer, and the game's records byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/MessageText.h"
#include "e2e/Steps.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "support/Programs.h"

namespace {

using namespace steps;

struct Undoing : testing::Test {
  // Edits three fields of the item on show (the colour, the first base stat box, attribute 5) and saves;
  // returns once the success box is closed.
  void EditAndSave(const std::string& value) {
    editor.Select(Control::cbItemColor, 0);
    editor.SetText(txtItemNum(0), value);
    EditEntry(editor, 5, value);
    ASSERT_TRUE(
        WaitUntil([&] { return editor.Entries(Control::lstItem).at(5) == EntryOf(5, std::stoi(value)); },
                  EffectTimeout));
    const auto box = Press(editor, Control::CmdSave);
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->text == SavedText || box->text == RefusedKindText) << box->text;
    ASSERT_TRUE(CloseLast(editor, *box));
  }

  // Ctrl+Z with the focus outside the text boxes; the box it brings, if any.
  std::optional<Box> CtrlZ() { return KeyForBox(editor, VK_CONTROL, 'Z'); }

  // Alt+Space opens the menu under the window's icon; true once it shows. On a loaded machine a window of
  // the test before that is still closing can take the foreground back and the keys with it: the user
  // then presses them again.
  bool OpenSystemMenu() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      editor.KeyWith(VK_MENU, VK_SPACE);
      if (WaitUntil([&] { return SystemMenu() != nullptr; }, std::chrono::seconds(5))) return true;
    }
    return false;
  }

  // The first Escape closes the menu, the second leaves the menu mode that Alt+Space entered.
  void CloseSystemMenu() {
    PressKeys(editor.Window(), {VK_ESCAPE, VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return SystemMenu() == nullptr; }, EffectTimeout)) << "the menu stayed open";
  }

  // U picks the entry. Under load the menu can be seen before it takes keys, or close again with the key
  // lost: as a user does, U is pressed again while no box has come, the menu opened again first when it
  // has closed.
  std::optional<Box> FromTheSystemMenu() {
    EXPECT_TRUE(OpenSystemMenu()) << "no system menu";
    constexpr int Presses = 3;
    for (int press = 0; press < Presses; ++press) {
      if (!SystemMenu() && !OpenSystemMenu()) break;
      PressKeys(editor.Window(), {'U'});
      if (auto box = editor.WaitBox(EffectTimeout / Presses)) return box;
    }
    return std::nullopt;
  }

  // How the entry "撤销上次保存(&U)", the menu's last, is drawn while the menu is open: greyed (its text
  // in the system's grey) or not (in the menu's text colour). Another process cannot ask the editor's
  // menu for the entry's state under Wine, so the test looks at the menu's pixels on the screen.
  enum class Entry { Greyed, Enabled };
  std::optional<Entry> DrawnEntry() const {
    HWND menu = SystemMenu();
    if (!menu) return std::nullopt;
    RECT frame{};
    GetWindowRect(menu, &frame);
    // The last row, clear of the menu's border below and of the separator above it.
    const int row = GetSystemMetrics(SM_CYMENUSIZE) - 2;
    const RECT last{frame.left + 4, frame.bottom - 4 - row, frame.right - 4, frame.bottom - 4};
    std::optional<Entry> seen;
    std::vector<std::uint32_t> earlier;
    // Painted once the same pixels come twice in a row and show the entry's text.
    WaitUntil(
        [&] {
          const std::vector<std::uint32_t> pixels = ScreenPixels(last);
          const auto count = [&](int colour) {
            const COLORREF c = GetSysColor(colour);
            const std::uint32_t rgb = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
            return std::count(pixels.begin(), pixels.end(), rgb);
          };
          seen = count(COLOR_MENUTEXT) > 0   ? std::optional(Entry::Enabled)
                 : count(COLOR_GRAYTEXT) > 0 ? std::optional(Entry::Greyed)
                                             : std::nullopt;
          const bool settled = seen && pixels == earlier;
          earlier = pixels;
          return settled;
        },
        EffectTimeout);
    return seen;
  }

  HWND SystemMenu() const {
    HWND menu = FindProcessWindow(editor.ProcessId(), L"#32768", L"");
    return menu && IsWindowVisible(menu) ? menu : nullptr;
  }

  // Checks the question of an undo that changes `count` fields of `kind` back and answers it; `whose`
  // names the saved item when it is not the item on show.
  void ExpectQuestionAndAnswer(const std::optional<Box>& box, std::int32_t kind, int count, int answer,
                               std::string_view whose = {}) {
    ASSERT_TRUE(box) << "no question";
    const std::string other = whose.empty() ? std::string() : FillIn(UndoOtherItemText, {whose});
    EXPECT_EQ(box->text, other + FillIn(UndoQuestionText, {KindName(kind), std::to_string(count)}) +
                             std::string(UndoAskText));
    EXPECT_EQ(box->title, UndoTitle);
    EXPECT_EQ(box->icon, "question");
    EXPECT_EQ(box->buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(box->defaultButton, IDNO);
    ASSERT_TRUE(editor.Press(*box, answer));
  }

  // After Yes: the box that says the undo is done, closed; the window as after a save.
  void ExpectUndone(int count) {
    const auto done = editor.WaitBox();
    ASSERT_TRUE(done) << "no box after the answer";
    EXPECT_EQ(done->text, FillIn(UndoneText, {std::to_string(count)}));
    EXPECT_EQ(done->title, UndoneTitle);
    EXPECT_EQ(done->icon, "information");
    EXPECT_TRUE(CloseLast(editor, *done));
    EXPECT_EQ(SettledButtons(editor, Attached), Attached);
  }

  Session session{BowArmourRing()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

TEST_F(Undoing, CtrlZOutsideATextBoxTakesTheSaveBackByteForByte) {
  OpenAndRead(game, editor, BowRecord);
  const std::vector<Bytes> before = AllRecords(game);
  EditAndSave("4321");
  ASSERT_EQ(LongAt(RecordBytes(game, BowRecord), BaseStatOffset), 4321);

  // Read again, the item is open: in a text box Ctrl+Z is still the box's own undo of typing.
  Read(editor);
  const std::string shown = editor.Text(txtItemNum(1));
  editor.ClickAt(txtItemNum(1));
  editor.Keys({VK_END});
  editor.Type("9");
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(txtItemNum(1)) == shown + "9"; }, EffectTimeout));
  editor.KeyWith(VK_CONTROL, 'Z');
  EXPECT_TRUE(WaitUntil([&] { return editor.Text(txtItemNum(1)) == shown; }, EffectTimeout));
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "Ctrl+Z in a text box asked to take the save back";

  // In the attribute list it takes the save back.
  editor.ClickAt(Control::lstItem);
  ExpectQuestionAndAnswer(CtrlZ(), Weapon, 3, IDYES);
  ExpectUndone(3);
  EXPECT_EQ(Differences(before, AllRecords(game)), "");
}

TEST_F(Undoing, ThroughTheSystemMenuByKeyboardAndNoChangesNothing) {
  OpenAndRead(game, editor, RingRecord);
  const std::vector<Bytes> before = AllRecords(game);
  EditAndSave("-17");  // an accessory has no base stats: the colour and the attribute change
  const std::vector<Bytes> saved = AllRecords(game);
  ASSERT_NE(saved, before);

  ExpectQuestionAndAnswer(FromTheSystemMenu(), Accessory, 2, IDNO);
  EXPECT_TRUE(NoBox(editor));
  EXPECT_EQ(Differences(saved, AllRecords(game)), "");

  ExpectQuestionAndAnswer(FromTheSystemMenu(), Accessory, 2, IDYES);
  ExpectUndone(2);
  EXPECT_EQ(Differences(before, AllRecords(game)), "");
}

TEST_F(Undoing, SavesOfTwoItemsGoBackNewestFirst) {
  const std::vector<Bytes> before = AllRecords(game);
  OpenAndRead(game, editor, BowRecord);
  EditAndSave("111");
  const std::vector<Bytes> bowSaved = AllRecords(game);
  OpenAndRead(game, editor, ArmourRecord);
  EditAndSave("222");

  ExpectQuestionAndAnswer(CtrlZ(), Armour, 3, IDYES);
  ExpectUndone(3);
  EXPECT_EQ(Differences(bowSaved, AllRecords(game)), "");
  // The armour is still on show: the question says the bow's save is another item's.
  ExpectQuestionAndAnswer(CtrlZ(), Weapon, 3, IDYES, FillIn(WeaponWithClassText, {"4"}));
  ExpectUndone(3);
  EXPECT_EQ(Differences(before, AllRecords(game)), "");

  editor.KeyWith(VK_CONTROL, 'Z');
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "nothing was left to take back";
}

// With the armour open and edited, the bow's save taken back: the question says whose save it is and
// that the armour and its edits are closed; No keeps both, Yes does what it said.
TEST_F(Undoing, OfAnotherItemWhileEditsAreOnShowAsksThenDoesWhatItSaid) {
  const std::vector<Bytes> before = AllRecords(game);
  OpenAndRead(game, editor, BowRecord);
  EditAndSave("111");
  const std::vector<Bytes> saved = AllRecords(game);
  OpenAndRead(game, editor, ArmourRecord);
  editor.SetText(txtItemNum(3), "abc");
  editor.ClickAt(Control::lstItem);
  const std::string question = FillIn(UndoOtherItemText, {FillIn(WeaponWithClassText, {"4"})}) +
                               FillIn(UndoQuestionText, {KindName(Weapon), "3"}) +
                               std::string(UndoClosesEditsText) + std::string(UndoAskText);

  auto box = CtrlZ();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, question);
  ASSERT_TRUE(editor.Press(*box, IDNO));
  EXPECT_TRUE(NoBox(editor));
  EXPECT_EQ(Differences(saved, AllRecords(game)), "");
  EXPECT_EQ(editor.Text(txtItemNum(3)), "abc");
  EXPECT_EQ(SettledButtons(editor, ItemOpen), ItemOpen);

  box = CtrlZ();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, question);
  ASSERT_TRUE(editor.Press(*box, IDYES));
  ExpectUndone(3);
  EXPECT_EQ(Differences(before, AllRecords(game)), "");
}

TEST_F(Undoing, IsRefusedOnceTheGameHasSwappedTheItemAwayAndTheUserDecidesWhetherItStays) {
  OpenAndRead(game, editor, BowRecord);
  EditAndSave("555");
  ASSERT_TRUE(game.SwapItems(BowRecord, ArmourRecord));
  const std::vector<Bytes> swapped = AllRecords(game);

  for (int answer : {IDNO, IDYES}) {
    const auto box = CtrlZ();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, std::string(UndoChangedText) + std::string(UndoDropQuestion));
    EXPECT_EQ(box->icon, "question");
    EXPECT_EQ(box->defaultButton, IDNO);
    ASSERT_TRUE(editor.Press(*box, answer));
    EXPECT_TRUE(NoBox(editor));
    EXPECT_EQ(Differences(swapped, AllRecords(game)), "");
  }
  editor.KeyWith(VK_CONTROL, 'Z');
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "the save let go was still taken back";
}

TEST_F(Undoing, WithNothingToTakeBackTheEntryIsGreyedAndNeitherItNorCtrlZDoesAnything) {
  OpenAndRead(game, editor, BowRecord);
  editor.ClickAt(Control::lstItem);
  editor.KeyWith(VK_CONTROL, 'Z');
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "Ctrl+Z with nothing to take back";

  ASSERT_TRUE(OpenSystemMenu());
  EXPECT_EQ(DrawnEntry(), Entry::Greyed);
  PressKeys(editor.Window(), {'U'});
  EXPECT_FALSE(editor.WaitBox(QuietPeriod)) << "the greyed entry did something";
  if (SystemMenu()) CloseSystemMenu();

  EditAndSave("4321");
  ASSERT_TRUE(OpenSystemMenu());
  EXPECT_EQ(DrawnEntry(), Entry::Enabled);
  CloseSystemMenu();
  // Taken back, the list is empty again and the entry greyed.
  ExpectQuestionAndAnswer(CtrlZ(), Weapon, 3, IDYES);
  ExpectUndone(3);
  ASSERT_TRUE(OpenSystemMenu());
  EXPECT_EQ(DrawnEntry(), Entry::Greyed);
  CloseSystemMenu();
  EXPECT_TRUE(Answers(editor));
}

TEST_F(Undoing, AGameThatHasEndedTakesItsSavesWithIt) {
  OpenAndRead(game, editor, ArmourRecord);
  EditAndSave("9");
  game.End();
  const auto box = CtrlZ();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, GameEndedMessage);
  EXPECT_EQ(box->icon, "error");
  EXPECT_TRUE(CloseLast(editor, *box));
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);
  editor.KeyWith(VK_CONTROL, 'Z');
  EXPECT_FALSE(editor.WaitBox(QuietPeriod));
}

}  // namespace

// Two pairs of items that match in every field but one that tells them apart: a sword and an axe with the
// same attributes, and two potions of one colour.
struct UndoingAnotherItem : testing::Test {
  enum { Sword, Axe, PotionA, PotionB };
  static std::vector<ScenarioItem> Items() {
    ScenarioItem sword = Equipment("长剑", Weapon, 50), axe = Equipment("战斧", Weapon, 50);
    sword.Set(WeaponClassOffset, 6);
    axe.Set(WeaponClassOffset, 7).Set(ColorIndexOffset, 2);
    ScenarioItem potionA("体力药水"), potionB("精神药水");
    potionA.Set(ItemKindOffset, Medicine).Set(ColorIndexOffset, 0).Set(400, 11);
    potionB.Set(ItemKindOffset, Medicine).Set(ColorIndexOffset, 1).Set(400, 22);
    return {sword, axe, potionA, potionB};
  }

  // Picks a colour and saves: all that changes in the item on show.
  void SaveColour(int colour) {
    editor.Select(Control::cbItemColor, colour);
    const auto box = Press(editor, Control::CmdSave);
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->text == SavedText || box->text == RefusedKindText) << box->text;
    ASSERT_TRUE(CloseLast(editor, *box));
  }

  Session session{Items()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

// The game gives the saved record to the other item of its pair, which holds the colour the save wrote:
// the undo refuses and writes nothing, whether the save stays in the list or leaves it.
TEST_F(UndoingAnotherItem, IsRefusedForAnotherWeaponClassAndAnotherPotionOfTheSameColour) {
  for (const auto& [saved, other, colour] : {std::tuple{Sword, Axe, 2}, std::tuple{PotionA, PotionB, 1}}) {
    SCOPED_TRACE(saved);
    OpenAndRead(game, editor, saved);
    SaveColour(colour);
    ASSERT_TRUE(game.SwapItems(saved, other));
    const std::vector<Bytes> swapped = AllRecords(game);
    // The focus in the attribute list, outside the text boxes, while a potion stays open.
    editor.ClickAt(Control::lstItem);
    for (int answer : {IDNO, IDYES}) {
      const auto question = KeyForBox(editor, VK_CONTROL, 'Z');
      ASSERT_TRUE(question) << "no question";
      EXPECT_EQ(question->text, std::string(UndoChangedText) + std::string(UndoDropQuestion));
      EXPECT_EQ(question->defaultButton, IDNO);
      ASSERT_TRUE(editor.Press(*question, answer));
      EXPECT_TRUE(NoBox(editor));
      EXPECT_EQ(Differences(swapped, AllRecords(game)), "");
    }
  }
}
