// Double-clicking an attribute of the item on show: the input box where the main window stands, what
// typing and OK store, what Cancel and an empty OK keep, and the empty list of an item without attributes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "e2e/Steps.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"

namespace {

using namespace steps;

constexpr int InputBoxDropTwips = 500;

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// A sword whose attribute 3 is 120 and whose other attributes run from -200 up in steps of 10, and a
// medicine, which has no attributes.
struct Editing : testing::Test {
  static std::vector<ScenarioItem> Items() {
    std::vector<ScenarioItem> items = {ScenarioItem("长剑"), ScenarioItem("药水")};
    items[0].Set(ItemKindOffset, Weapon).Set(WeaponClassOffset, 2);
    for (int h = 0; h < AttrCount; ++h)
      items[0].Set(WeaponAttrStart + AttrStride * h, std::uint32_t(h == 3 ? 120 : 10 * h - 200));
    items[1].Set(ItemKindOffset, Medicine);
    return items;
  }

  Editing() {
    Attach(editor);
    OpenAndRead(game, editor, 0, Pressing::Mouse);
  }

  std::int32_t GameAttr(int attr) const {
    return game.ReadLong(game.Records()[0] + WeaponAttrStart + AttrStride * attr);
  }

  // Double-clicks entry `attr` and waits for the input box.
  EditorDriver::Box OpenBox(int attr) {
    editor.DoubleClickEntry(attr);
    const auto box = editor.WaitBox();
    if (!box) throw std::runtime_error("no input box for entry " + std::to_string(attr));
    return *box;
  }

  bool Closed(const EditorDriver::Box& box) {
    return WaitUntil([&] { return !IsWindow(box.window); }, EffectTimeout);
  }

  // Typed keys reach the box asynchronously: true once its edit holds `text`.
  bool Holds(const EditorDriver::Box& box, const std::string& text) {
    return WaitUntil([&] { return editor.InputText(box) == text; }, EffectTimeout);
  }

  GameDriver game{Items()};
  EditorDriver editor;
};

TEST_F(Editing, TheBoxOpensBelowTheWindowsTopAndOkStoresWhatWasTyped) {
  std::vector<std::string> entries = EntriesOf(Items()[0], WeaponAttrStart);
  ASSERT_EQ(editor.Entries(Control::lstItem), entries);

  // The box takes the main window's place at the moment it opens.
  const RECT start = WindowRect(editor.Window());
  SetWindowPos(editor.Window(), nullptr, 40, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(WaitUntil([&] { return WindowRect(editor.Window()).left != start.left; }, EffectTimeout));

  auto box = OpenBox(3);
  EXPECT_EQ(box.title, "数值更改");
  EXPECT_EQ(box.text, "请输入要更改的数值");
  EXPECT_EQ(editor.InputText(box), "120");
  EXPECT_EQ(box.buttons, (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(box.defaultButton, IDOK);
  const RECT place = WindowRect(box.window);
  const RECT form = WindowRect(editor.Window());
  EXPECT_EQ(place.left, form.left);
  EXPECT_NEAR(place.top - form.top, InputBoxDropTwips * ScreenDpi() / 1440.0, 1.0);

  // The default text is selected, so the keys typed replace it; Enter is OK.
  editor.Keys({'2', '5', '0'});
  EXPECT_TRUE(Holds(box, "250")) << editor.InputText(box);
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(Closed(box));
  entries[3] = "回避率-250";
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);
  // Only "保存(&S)" takes it to the game.
  EXPECT_EQ(GameAttr(3), 120);
  EXPECT_FALSE(editor.CurrentBox());

  // The last entry, scrolled into view, takes a negative number: two minus signs in a row.
  box = OpenBox(46);
  EXPECT_EQ(editor.InputText(box), "260");
  editor.Keys({VK_SUBTRACT, '7', '5'});
  ASSERT_TRUE(Holds(box, "-75")) << editor.InputText(box);
  ASSERT_TRUE(editor.Press(box, IDOK));
  entries[46] = "机--75";
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);

  // Blanks and a fraction stay as typed.
  box = OpenBox(10);
  editor.Type(" 12.5 ");
  ASSERT_TRUE(Holds(box, " 12.5 ")) << editor.InputText(box);
  ASSERT_TRUE(editor.Press(box, IDOK));
  entries[10] = "最大HP- 12.5 ";
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);

  // An edited entry offers what was typed.
  box = OpenBox(3);
  EXPECT_EQ(editor.InputText(box), "250");
  ASSERT_TRUE(editor.Press(box, IDCANCEL));
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);
  EXPECT_TRUE(editor.Enabled(Control::FrmHero));
  EXPECT_TRUE(editor.Enabled(Control::CmdSave));
}

TEST_F(Editing, CancelAndAnEmptyOkKeepTheEntry) {
  const std::vector<std::string> entries = editor.Entries(Control::lstItem);
  ASSERT_EQ(entries.size(), std::size_t(AttrCount));
  struct Case {
    const char* name;
    std::function<void(Editing&, const EditorDriver::Box&)> answer;
  };
  const Case cases[] = {
      {"a value typed, then Cancel",
       [](Editing& test, const EditorDriver::Box& box) {
         test.editor.Keys({'9', '9'});
         EXPECT_TRUE(test.Holds(box, "99"));
         test.editor.Press(box, IDCANCEL);
       }},
      {"a value typed, then Escape",
       [](Editing& test, const EditorDriver::Box&) {
         test.editor.Keys({'9', VK_ESCAPE});
       }},
      {"the field emptied, then Enter",
       [](Editing& test, const EditorDriver::Box& box) {
         test.editor.Keys({VK_DELETE});
         EXPECT_TRUE(test.Holds(box, ""));
         test.editor.Keys({VK_RETURN});
       }},
      {"the field emptied, then OK",
       [](Editing& test, const EditorDriver::Box& box) {
         test.editor.Keys({VK_BACK});
         EXPECT_TRUE(test.Holds(box, ""));
         test.editor.Press(box, IDOK);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto box = OpenBox(5);
    EXPECT_EQ(editor.InputText(box), "-150");
    c.answer(*this, box);
    ASSERT_TRUE(Closed(box));
    EXPECT_EQ(editor.Entries(Control::lstItem), entries);
    EXPECT_FALSE(editor.CurrentBox());
  }
}

// A medicine has no attributes: its empty list takes no input.
TEST_F(Editing, ADoubleClickOnTheEmptyListOfAMedicineOpensNoBox) {
  OpenAndRead(game, editor, 1, Pressing::Mouse);
  ASSERT_EQ(editor.Text(Label1(0)), "物品种类:药品");
  ASSERT_TRUE(editor.Entries(Control::lstItem).empty());
  EXPECT_FALSE(editor.Usable(Control::lstItem));
  const RECT list = WindowRect(editor.Find(Control::lstItem));
  ASSERT_TRUE(BringToForeground(editor.Window()));
  MouseClick(editor.Window(), {(list.left + list.right) / 2, list.top + 10}, 2);
  EXPECT_TRUE(NoBox(editor));
  EXPECT_TRUE(editor.Entries(Control::lstItem).empty());
  EXPECT_TRUE(editor.Enabled(Control::FrmHero));
  EXPECT_EQ(editor.Text(Label1(0)), "物品种类:药品");
}

}  // namespace
