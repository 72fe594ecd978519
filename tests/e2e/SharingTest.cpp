// An item shared as a text, as players hand one to another in a chat: copied from the window with Ctrl+C
// or the right-click menu, pasted onto another item with Ctrl+V, saved; a hand-written part of an item,
// and a text that is no item. Keys come as a player gives them (AtTheKeyboard.h); the clipboard is the
// system's, shared with this test.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "app/win32/WideText.h"
#include "base/MessageText.h"
#include "e2e/AtTheKeyboard.h"
#include "e2e/WindowSnapshot.h"
#include "item/ItemMessages.h"
#include "library/LibraryMessages.h"
#include "support/ClipboardText.h"

namespace {

using namespace steps;

struct Sharing : AtTheKeyboard {};

// The sword copied, the blade read and the sword pasted onto it: the save puts every value of the sword
// into the blade's record, which nothing before the save touches.
TEST_F(Sharing, ACopiedItemPastedOntoAnotherIsSavedFieldForField) {
  const std::vector<Bytes> before = AllRecords(game);
  PutOnClipboard("别的文字");
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  player.Keys("ctrl+c");
  ASSERT_TRUE(WaitUntil(
      [] { return ClipboardText().value_or("").starts_with("; Vexmora 物品库: 武器 桔色\r\n[Item]\r\n"); },
      EffectTimeout))
      << "the clipboard holds " << ClipboardText().value_or("nothing");
  EXPECT_NE(ClipboardText()->find("\r\nAttr46=" +
                                  std::to_string(LongAt(before[Sword], WeaponAttrStart + AttrStride * 46))),
            std::string::npos);
  EXPECT_TRUE(NoBox(editor));

  OpenAndRead(game, editor, Blade);
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  const auto notice = BoxAfter("ctrl+v");
  ASSERT_TRUE(notice) << "no notice after the paste";
  EXPECT_EQ(notice->text, FillIn(AppliedText, {"71"}));
  ASSERT_TRUE(Answer(*notice, "Return"));
  EXPECT_EQ(AllRecords(game), before) << "pasting wrote into the game";
  // The next step is the save: Enter saves.
  ASSERT_TRUE(KeysGoTo(Control::CmdSave));
  const auto saved = BoxAfter("Return");
  ASSERT_TRUE(saved && saved->text == SavedText) << "the save did not go in";
  ASSERT_TRUE(Answer(*saved, "Return"));

  std::vector<Bytes> expected = before;
  for (const ItemField& field : ItemFields())
    if (const auto offset = FieldOffset(field, {Weapon, false}))
      Put(expected[Blade], *offset, LongAt(before[Sword], *offset));
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");
}

// A friend's text in a chat: a few keys of an item, with the chat's lines around them; and a text that is
// no item, which changes nothing.
TEST_F(Sharing, AHandWrittenPartPastesAndATextThatIsNoItemChangesNothing) {
  ASSERT_TRUE(
      PutOnClipboard("小明 21:05\n“[Item]\nKind=0\nWeaponClass=1\nBaseStat0=777\nColor=1”\n试试这个"));
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  const auto notice = BoxAfter("ctrl+v");
  ASSERT_TRUE(notice) << "no notice after the paste";
  EXPECT_EQ(notice->text, FillIn(PartAppliedText, {"2", "2", "69"}));
  ASSERT_TRUE(Answer(*notice, "Return"));
  EXPECT_EQ(editor.Text(txtItemNum(0)), "777");
  EXPECT_EQ(editor.Selected(Control::cbItemColor), 1);

  const WindowSnapshot shown = Capture(editor);
  ASSERT_TRUE(PutOnClipboard("今晚一起打怪吗?"));
  ASSERT_TRUE(KeysGoTo(Control::CmdSave));
  const auto refused = BoxAfter("ctrl+v");
  ASSERT_TRUE(refused) << "a text that is no item was pasted without a word";
  EXPECT_EQ(refused->text, std::string(ClipboardNoItemText) + std::string(PasteRefusedEnding));
  EXPECT_EQ(refused->icon, "error");
  ASSERT_TRUE(Answer(*refused, "Return"));
  EXPECT_EQ(Capture(editor), shown);
}

}  // namespace
