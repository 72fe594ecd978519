/*
 * Double-clicks rows of the attribute list on a fake form with fake dialogs, then compares the
 * question asked and the complete list that results. The fixture fills the list through AttrEntry;
 * the table-driven test may overwrite one entry, queues the user's answer and builds its expected
 * list before clicking. The answer has to be queued first, because lstItem_DblClick asks for it
 * within the call. A separate test covers clicks with no row selected.
 */
#include "item/AttrEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeForm.h"
#include "item/ItemRecord.h"

namespace {

// A list of 47 entries as reading leaves it, attribute h holding the value 10·h.
class AttrEditingTest : public testing::Test {
 protected:
  AttrEditingTest() {
    for (int h = 0; h < AttrCount; ++h) form.AddItem(Control::lstItem, AttrEntry(h, std::to_string(10 * h)));
  }
  void DoubleClick(int index) {
    // The handler is given no row number, so the selection has to be set before it is called.
    form.SetListIndex(Control::lstItem, index);
    lstItem_DblClick(form, dialogs);
  }
  const std::vector<std::string>& Entries() const { return form.Entries(Control::lstItem); }

  FakeForm form;
  FakeDialogs dialogs;
};

// One double click: the entry as it stands before (none: as read), what the user confirms (none: Cancel),
// the value the box offers and the entry afterwards; every other entry stays as it was.
struct Edit {
  const char* name;
  int index;
  // Without it the entry keeps the fixture's value, so row 3 offers "30" and row 5 offers "50".
  std::optional<std::string> before;
  std::optional<std::string> typed;
  std::string offered;
  std::string after;
  friend void PrintTo(const Edit& c, std::ostream* os) { *os << c.name; }
};

// The typed text is joined to the name unconverted: "-5" on row 3 becomes "回避率-" plus "-5". In the
// row starting from "别的名字-3" the box offers "3", and the new entry takes the name that belongs to
// index 46.
const Edit edits[] = {
    {"a number", 3, "回避率-120", "250", "120", "回避率-250"},
    {"a negative number keeps both minus signs", 3, std::nullopt, "-5", "30", "回避率--5"},
    {"blanks stay as typed", 3, std::nullopt, " 7 ", "30", "回避率- 7 "},
    {"a fraction stays as typed", 3, std::nullopt, "12.5", "30", "回避率-12.5"},
    {"letters are accepted", 3, std::nullopt, "abc", "30", "回避率-abc"},
    {"a dash inside is stored", 3, std::nullopt, "5-3", "30", "回避率-5-3"},
    {"out of range is accepted", 3, std::nullopt, "99999999999", "30", "回避率-99999999999"},
    {"the name comes from the table, not from the entry", 46, "别的名字-3", "9", "3", "机-9"},
    {"an entry without separator offers its whole text", 0, "77", "78", "77", "攻击力-78"},
    {"Cancel keeps the entry", 5, std::nullopt, std::nullopt, "50", "魔法防御力-50"},
    {"OK on an empty field keeps the entry", 5, std::nullopt, "", "50", "魔法防御力-50"},
};

// Adds the parameter to the plain fixture, which the test without a table goes on using by itself.
class AttrEditTest : public AttrEditingTest, public testing::WithParamInterface<Edit> {};

TEST_P(AttrEditTest, AsksWithTheOldValueAndStoresTheTextAsTyped) {
  const Edit& c = GetParam();
  if (c.before) form.SetListText(Control::lstItem, c.index, *c.before);
  // Cancel is an answer left out of the queue, whereas OK on an empty field queues "".
  if (c.typed) dialogs.typed.push_back(*c.typed);
  // Must be a copy, made after the entry is set up: Entries() returns a reference, and the click
  // may change what it refers to.
  std::vector<std::string> expected = Entries();
  expected[c.index] = c.after;
  DoubleClick(c.index);

  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].prompt, "请输入要更改的数值");
  EXPECT_EQ(dialogs.inputs[0].caption, "数值更改");
  EXPECT_EQ(dialogs.inputs[0].defaultText, c.offered);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, AttrEditTest, testing::ValuesIn(edits), CaseName());

TEST_F(AttrEditingTest, NoSelectionDoesNothing) {
  const std::vector<std::string> before = Entries();
  // An answer is waiting, so a handler that asked by mistake would have something to store.
  dialogs.typed.push_back("1");
  DoubleClick(-1);
  EXPECT_TRUE(dialogs.inputs.empty());
  EXPECT_EQ(Entries(), before);

  form.Clear(Control::lstItem);  // the list of an item without attributes
  lstItem_DblClick(form, dialogs);
  EXPECT_TRUE(dialogs.inputs.empty());
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
