#include "item/AttrEntry.h"

#include <gtest/gtest.h>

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
    form.SetListIndex(Control::lstItem, index);
    lstItem_DblClick(form, dialogs);
  }
  const std::vector<std::string>& Entries() const { return form.Entries(Control::lstItem); }

  FakeForm form;
  FakeDialogs dialogs;
};

TEST_F(AttrEditingTest, AsksWithTheOldValueAsDefault) {
  form.SetListText(Control::lstItem, 3, "回避率-120");
  DoubleClick(3);
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].prompt, "请输入要更改的数值");
  EXPECT_EQ(dialogs.inputs[0].caption, "数值更改");
  EXPECT_EQ(dialogs.inputs[0].defaultText, "120");
  EXPECT_TRUE(dialogs.messages.empty());
}

struct Edit {
  const char* name;
  std::string typed;
  std::string entry;  // entry 3 afterwards
  friend void PrintTo(const Edit& c, std::ostream* os) { *os << c.name; }
};

const Edit edits[] = {
    {"a number", "250", "回避率-250"},
    {"a negative number keeps both minus signs", "-5", "回避率--5"},
    {"blanks stay as typed", " 7 ", "回避率- 7 "},
    {"a fraction stays as typed", "12.5", "回避率-12.5"},
    {"letters are accepted", "abc", "回避率-abc"},
    {"a dash inside is stored", "5-3", "回避率-5-3"},
    {"out of range is accepted", "99999999999", "回避率-99999999999"},
};

class AttrEditTest : public AttrEditingTest, public testing::WithParamInterface<Edit> {};

TEST_P(AttrEditTest, StoresTheTextAsTyped) {
  dialogs.typed.push_back(GetParam().typed);
  std::vector<std::string> expected = Entries();
  expected[3] = GetParam().entry;
  DoubleClick(3);
  EXPECT_EQ(Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, AttrEditTest, testing::ValuesIn(edits), CaseName());

TEST_F(AttrEditingTest, CancelAndEmptyOkKeepTheList) {
  const std::vector<std::string> before = Entries();
  DoubleClick(5);  // Cancel
  dialogs.typed.push_back("");
  DoubleClick(5);  // OK on an empty field
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(dialogs.inputs.size(), 2u);
}

TEST_F(AttrEditingTest, TakesTheNameFromTheTableNotFromTheEntry) {
  form.SetListText(Control::lstItem, 46, "别的名字-3");
  dialogs.typed.push_back("9");
  DoubleClick(46);
  EXPECT_EQ(dialogs.inputs.at(0).defaultText, "3");
  EXPECT_EQ(Entries()[46], "机-9");
}

TEST_F(AttrEditingTest, AnEntryWithoutSeparatorOffersItsWholeText) {
  form.SetListText(Control::lstItem, 0, "77");
  dialogs.typed.push_back("78");
  DoubleClick(0);
  EXPECT_EQ(dialogs.inputs.at(0).defaultText, "77");
  EXPECT_EQ(Entries()[0], "攻击力-78");
}

TEST_F(AttrEditingTest, NoSelectionDoesNothing) {
  const std::vector<std::string> before = Entries();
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
