// The marks on changed values as the player sees them in the real window: the colour of each control's
// text, read from the screen, after edits, a refused save, a value changed back and a save that goes
// through.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/form/Layout.h"
#include "e2e/Steps.h"
#include "e2e/TextLook.h"
#include "item/FieldNames.h"
#include "item/GameMessages.h"
#include "item/ItemFields.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"

namespace {

using namespace steps;

RECT ClientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

// The controls that show the item's values, with lstItem's entries in sight one by one.
struct ValueControl {
  std::string name;
  RECT screen;
};

std::vector<ValueControl> ValueControls(const EditorDriver& editor) {
  std::vector<ValueControl> controls;
  for (int slot = 0; slot < BaseStatCount; ++slot)
    if (editor.Visible(txtItemNum(slot)))
      controls.push_back({std::string("txtItemNum(") + std::to_string(slot) + ")",
                          ClientOnScreen(editor.Find(txtItemNum(slot)))});
  const std::pair<Control, const char*> singles[] = {{Control::txtBowSpd, "txtBowSpd"},
                                                     {Control::cbItemColor, "cbItemColor"},
                                                     {Control::cbBowDef, "cbBowDef"},
                                                     {Control::cbBowCount, "cbBowCount"},
                                                     {Control::ckBow, "ckBow"}};
  for (const auto& [control, name] : singles) {
    RECT screen = ClientOnScreen(editor.Find(control));
    // A drop-down list's text is in its field, inside its edge and left of the button that opens it.
    if (LayoutOf(control).kind == ControlKind::DropDownList) {
      InflateRect(&screen, -GetSystemMetrics(SM_CXEDGE) - 1, -GetSystemMetrics(SM_CYEDGE) - 1);
      screen.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    controls.push_back({name, screen});
  }
  HWND list = editor.Find(Control::lstItem);
  const RECT client = ClientOnScreen(list);
  const int top = int(SendWithTimeout(list, LB_GETTOPINDEX));
  const int count = int(SendWithTimeout(list, LB_GETCOUNT));
  for (int entry = top; entry < count; ++entry) {
    RECT rect{};
    SendWithTimeout(list, LB_GETITEMRECT, WPARAM(entry), reinterpret_cast<LPARAM>(&rect));
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    if (rect.bottom > client.bottom) break;
    controls.push_back({"entry " + std::to_string(entry), rect});
  }
  return controls;
}

using Looks = std::map<std::string, Look>;
using Names = std::vector<std::string>;

// How the value controls look now, but those `skipped`, from one picture of the screen around them all.
Looks LooksNow(const std::vector<ValueControl>& controls, const Names& skipped) {
  RECT around = controls.front().screen;
  for (const ValueControl& control : controls) UnionRect(&around, &around, &control.screen);
  const std::vector<std::uint32_t> picture = ScreenPixels(around);
  const LONG width = around.right - around.left;
  Looks looks;
  for (const ValueControl& control : controls) {
    if (std::find(skipped.begin(), skipped.end(), control.name) != skipped.end()) continue;
    std::vector<std::uint32_t> pixels;
    for (LONG y = control.screen.top; y < control.screen.bottom; ++y)
      for (LONG x = control.screen.left; x < control.screen.right; ++x)
        pixels.push_back(picture[std::size_t((y - around.top) * width + (x - around.left))]);
    looks[control.name] = LookOf(pixels);
  }
  return looks;
}

// The controls that `marked` names look as it says, all others plain, once the window has painted: a
// paint comes asynchronously after the input, so the window is watched until it agrees or
// EffectTimeout has passed.
void ExpectLooks(const EditorDriver& editor, const Looks& marked, const Names& skipped) {
  const std::vector<ValueControl> controls = ValueControls(editor);
  Looks want = LooksNow(controls, skipped);
  for (auto& [name, look] : want) look = marked.count(name) ? marked.at(name) : Look::Plain;
  Looks looks;
  WaitUntil([&] { return (looks = LooksNow(controls, skipped)) == want; }, EffectTimeout);
  EXPECT_EQ(looks, want);
}

// Replaces a box's text as the player does: a click into it, the text selected from the end, typed over.
void TypeOver(EditorDriver& editor, Control box, const std::string& text) {
  editor.ClickAt(box);
  editor.Keys({VK_END});
  editor.KeyWith(VK_SHIFT, VK_HOME);
  editor.Type(text);
  if (!WaitUntil([&] { return editor.Text(box) == text; }, EffectTimeout))
    throw std::runtime_error("the box does not hold what was typed: " + editor.Text(box));
}

TEST(Marks, ChangedValuesShowInBlueAndUnsaveableOnesInRedUntilTheSave) {
  Session session(BowArmourRing());
  EditorDriver& editor = session.editor;
  OpenAndRead(session.game, editor, BowRecord);
  // Windows' visual styles draw a check box's text in the theme's colour, whatever the window asks.
  const Names skipped = UnderWine() ? Names{} : Names{"ckBow"};
  editor.Keys({});
  {
    SCOPED_TRACE("as read");
    ExpectLooks(editor, {}, skipped);
  }

  // An entry given a new value, then another opened and cancelled, so that the changed one is drawn
  // unselected; a colour picked, the pierce box unticked, a number typed, letters typed.
  EditEntry(editor, 2, "77");
  editor.DoubleClickEntry(5);
  const auto cancelled = editor.WaitBox();
  ASSERT_TRUE(cancelled);
  ASSERT_TRUE(editor.Press(*cancelled, IDCANCEL));
  editor.Select(Control::cbItemColor, 3);
  editor.Tick(Control::ckBow);
  TypeOver(editor, txtItemNum(0), "250");
  TypeOver(editor, txtItemNum(1), "1O");
  // The selected entry stands on the selection's colours, which are no mark.
  Names notLooked = skipped;
  notLooked.push_back("entry 5");
  const Looks edited = {{"entry 2", Look::Blue},
                        {"cbItemColor", Look::Blue},
                        {"ckBow", Look::Blue},
                        {"txtItemNum(0)", Look::Blue},
                        {"txtItemNum(1)", Look::Red}};
  {
    SCOPED_TRACE("edited");
    ExpectLooks(editor, edited, notLooked);
  }
  // The list's texts are the entries as ever.
  std::vector<std::string> entries = EntriesOf(BowArmourRing()[BowRecord], WeaponAttrStart);
  entries[2] = EntryOf(2, 77);
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);

  // The save refuses the letters with its message, and every mark stays.
  auto box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, FieldMessage(FieldsOf(FieldGroup::BaseStat)[1], TypeMismatchText));
  ASSERT_TRUE(CloseLast(editor, *box));
  {
    SCOPED_TRACE("after the refused save");
    ExpectLooks(editor, edited, notLooked);
  }

  // The number read, typed back, is no change; the save then takes every change in and no mark is left.
  TypeOver(editor, txtItemNum(1), "101");
  Looks fixed = edited;
  fixed.erase("txtItemNum(1)");
  {
    SCOPED_TRACE("changed back");
    ExpectLooks(editor, fixed, notLooked);
  }
  box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, SavedTitle);
  ASSERT_TRUE(CloseLast(editor, *box));
  ASSERT_EQ(SettledButtons(editor, Attached), Attached);
  {
    SCOPED_TRACE("saved");
    ExpectLooks(editor, {}, notLooked);
  }
  Read(editor);
  SCOPED_TRACE("read again");
  ExpectLooks(editor, {}, notLooked);
}

// The share of a box's border, outside its client area, drawn in a strong red.
double RedBorder(const EditorDriver& editor, Control box) {
  HWND window = editor.Find(box);
  RECT outer{};
  GetWindowRect(window, &outer);
  const RECT inner = ClientOnScreen(window);
  const std::vector<std::uint32_t> pixels = ScreenPixels(outer);
  const LONG width = outer.right - outer.left;
  int border = 0, red = 0;
  for (LONG y = outer.top; y < outer.bottom; ++y)
    for (LONG x = outer.left; x < outer.right; ++x) {
      if (x >= inner.left && x < inner.right && y >= inner.top && y < inner.bottom) continue;
      const std::uint32_t p = pixels[std::size_t((y - outer.top) * width + (x - outer.left))];
      ++border;
      red += (p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80;
    }
  return border ? double(red) / border : 0;
}

// A box whose value cannot be saved is red however it looks: emptied, or holding blanks only, it has no
// text to colour, so its frame is red; a number typed back takes the red away.
TEST(Marks, AnEmptyOrBlankBoxIsFramedInRed) {
  Session session(BowArmourRing());
  EditorDriver& editor = session.editor;
  OpenAndRead(session.game, editor, BowRecord);
  const auto framed = [&](Control box) {
    double share = 0;
    WaitUntil([&] { return (share = RedBorder(editor, box)) > 0.8; }, EffectTimeout);
    return share;
  };
  const auto plain = [&](Control box) {
    double share = 1;
    WaitUntil([&] { return (share = RedBorder(editor, box)) == 0; }, EffectTimeout);
    return share;
  };
  EXPECT_EQ(plain(txtItemNum(1)), 0);
  editor.ClickAt(txtItemNum(1));
  editor.Keys({VK_END});
  editor.KeyWith(VK_SHIFT, VK_HOME);
  editor.Keys({VK_BACK});
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(txtItemNum(1)).empty(); }, EffectTimeout));
  TypeOver(editor, Control::txtBowSpd, "   ");
  EXPECT_GT(framed(txtItemNum(1)), 0.8);
  EXPECT_GT(framed(Control::txtBowSpd), 0.8);
  EXPECT_EQ(plain(txtItemNum(0)), 0);

  TypeOver(editor, txtItemNum(1), "5");
  EXPECT_EQ(plain(txtItemNum(1)), 0);
  EXPECT_GT(framed(Control::txtBowSpd), 0.8);
  const auto box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, FieldMessage(FieldsOf(ItemPart::Arrows)[2], TypeMismatchText));
  ASSERT_TRUE(CloseLast(editor, *box));
}

}  // namespace
