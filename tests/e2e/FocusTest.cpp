// Where the keys go once a step is done, as a player at the keyboard meets it under a Linux window
// manager: on the control of the next step, in the window that has the X server's focus as well as its
// own (on Windows, the foreground window). Every key and click goes through the X server there, as the
// keyboard and the mouse give them; the game's records are checked byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/win32/Win32Dialogs.h"
#include "e2e/AtTheKeyboard.h"
#include "item/AttrEntry.h"
#include "item/ItemMessages.h"
#include "library/LibraryMessages.h"
#include "resources/resource.h"

namespace {

using namespace steps;

using KeyboardFocus = AtTheKeyboard;

int LibraryRows(HWND library) {
  return int(SendWithTimeout(GetDlgItem(library, IDC_LIBRARY_LIST), LVM_GETITEMCOUNT));
}

// Ctrl+L, the arrows and Enter: the library applies the sword onto the blade, and Enter saves it.
TEST_F(KeyboardFocus, AfterAnApplyTheKeysGoToSave) {
  const std::vector<Bytes> before = AllRecords(game);
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  player.Keys("ctrl+l");
  auto library = editor.WaitBox();
  ASSERT_TRUE(library) << "no library";
  ASSERT_TRUE(KeysGoTo(*library));
  player.Keys("alt+a");
  const auto name = WaitOwnedBox(library->window, EffectTimeout, {InputBoxPromptId});
  ASSERT_TRUE(name && name->text == StorePrompt) << "no name asked";
  ASSERT_TRUE(KeysGoTo(*name));
  player.Type("sword");
  player.Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return LibraryRows(library->window) == 1; }, EffectTimeout));
  player.Keys("Escape");
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(library->window); }, EffectTimeout));

  game.OpenItem(Blade);
  player.Keys("alt+r");
  const std::vector<std::string> blade = EntriesOf(SwordAndBlade()[Blade], WeaponAttrStart);
  ASSERT_TRUE(WaitUntil([&] { return editor.Entries(Control::lstItem) == blade; }, EffectTimeout));
  player.Keys("ctrl+l");
  library = editor.WaitBox();
  ASSERT_TRUE(library) << "no library";
  ASSERT_TRUE(KeysGoTo(*library));
  player.Keys("Down");
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(library->window, IDOK)); }, EffectTimeout));
  player.Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(library->window); }, EffectTimeout));
  const auto notice = editor.WaitBox();
  ASSERT_TRUE(notice) << "no notice";
  EXPECT_EQ(notice->text, "套用成功完成!已填入71项数值,请按“保存”写入游戏!");
  ASSERT_TRUE(KeysGoTo(*notice));
  ASSERT_TRUE(Answer(*notice, "Return"));
  ASSERT_TRUE(KeysGoTo(Control::CmdSave));

  const auto saved = BoxAfter("Return");
  ASSERT_TRUE(saved) << "Enter did not save";
  EXPECT_EQ(saved->text, SavedText);
  ASSERT_TRUE(Answer(*saved, "Return"));
  EXPECT_TRUE(KeysGoTo(Control::CmdRead));
  std::vector<Bytes> expected = before;
  expected[Blade] = Applied(before[Blade], {Weapon, false}, before[Sword], {Weapon, false}, false);
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");
}

// After the save and its undo the keys are on "读取(&R)", so that Enter reads the item as the game now
// holds it.
TEST_F(KeyboardFocus, AfterASaveAndAnUndoTheKeysGoToRead) {
  const Bytes before = RecordBytes(game, Sword);
  ClickOn(txtItemNum(0));
  ASSERT_TRUE(KeysGoTo(txtItemNum(0)));
  player.Keys("Home shift+End");
  player.Type("777");
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(txtItemNum(0)) == "777"; }, EffectTimeout));
  const auto saved = BoxAfter("alt+s");
  ASSERT_TRUE(saved) << "no box after the save";
  EXPECT_EQ(saved->text, SavedText);
  ASSERT_TRUE(Answer(*saved, "Return"));
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  EXPECT_EQ(LongAt(RecordBytes(game, Sword), BaseStatOffset), 777);

  const auto question = BoxAfter("ctrl+z");
  ASSERT_TRUE(question) << "Ctrl+Z asked nothing";
  EXPECT_EQ(question->title, UndoTitle);
  ASSERT_TRUE(KeysGoTo(*question));
  const auto undone = BoxAfterAnswer(*question, "y");
  ASSERT_TRUE(undone) << "no box after the undo";
  EXPECT_EQ(undone->title, UndoneTitle);
  ASSERT_TRUE(Answer(*undone, "Return"));
  ASSERT_TRUE(KeysGoTo(Control::CmdRead));
  EXPECT_EQ(Differences(before, RecordBytes(game, Sword)), "");

  player.Keys("Return");
  EXPECT_EQ(SettledButtons(editor, ItemOpen), ItemOpen) << "Enter did not read";
  EXPECT_EQ(editor.Text(txtItemNum(0)), "100");
}

// A value that stops the save takes the keys, an attribute with its entry selected; Enter and F2 on an
// entry edit it as a double click does.
TEST_F(KeyboardFocus, AValueThatStopsTheSaveTakesTheKeys) {
  ClickOn(txtItemNum(3));
  player.Keys("Home shift+End");
  player.Type("abc");
  ClickOn(Control::CmdSave);
  const auto stopped = editor.WaitBox();
  ASSERT_TRUE(stopped) << "the save did not stop";
  EXPECT_EQ(stopped->text, "回避:类型不匹配");
  ASSERT_TRUE(Answer(*stopped, "Return"));
  ASSERT_TRUE(KeysGoTo(txtItemNum(3)));
  player.Keys("Home shift+End");
  player.Type("5");

  const RECT entry = EntryRect(editor.Find(Control::lstItem), 6);
  POINT spot = Middle(entry);
  ScreenToClient(editor.Window(), &spot);
  player.Click(editor.Window(), spot);
  ASSERT_TRUE(WaitUntil([&] { return editor.Selected(Control::lstItem) == 6; }, EffectTimeout));
  const auto edit = BoxAfter("F2");
  ASSERT_TRUE(edit && edit->text == EditPrompt) << "F2 opened no input box";
  EXPECT_EQ(editor.InputText(*edit),
            std::to_string(SwordAndBlade()[Sword].Long(WeaponAttrStart + AttrStride * 6)));
  ASSERT_TRUE(KeysGoTo(*edit));
  player.Type("x");
  ASSERT_TRUE(Answer(*edit, "Return"));
  EXPECT_EQ(editor.Entries(Control::lstItem).at(6), AttrEntry(6, "x"));
  player.Keys("Down");
  ASSERT_TRUE(WaitUntil([&] { return editor.Selected(Control::lstItem) == 7; }, EffectTimeout));
  ClickOn(Control::CmdSave);
  const auto attr = editor.WaitBox();
  ASSERT_TRUE(attr) << "the save did not stop";
  EXPECT_EQ(attr->text, "属性“" + std::string(AttrName[6]) + "”:类型不匹配");
  ASSERT_TRUE(Answer(*attr, "Return"));
  ASSERT_TRUE(KeysGoTo(Control::lstItem));
  EXPECT_EQ(editor.Selected(Control::lstItem), 6);

  const auto again = BoxAfter("Return");
  ASSERT_TRUE(again && again->text == EditPrompt) << "Enter opened no input box";
  EXPECT_EQ(editor.InputText(*again), "x");
  player.Type("66");
  ASSERT_TRUE(Answer(*again, "Return"));
  const auto saved = BoxAfter("alt+s");
  ASSERT_TRUE(saved) << "no box after the save";
  EXPECT_EQ(saved->text, SavedText);
  ASSERT_TRUE(Answer(*saved, "Return"));
  const Bytes record = RecordBytes(game, Sword);
  EXPECT_EQ(LongAt(record, BaseStatOffset + BaseStatStride * 3), 5);
  EXPECT_EQ(LongAt(record, WeaponAttrStart + AttrStride * 6), 66);
}

}  // namespace
