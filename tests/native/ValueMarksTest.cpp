#include "app/form/ValueMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "app/form/MarkColours.h"
#include "item/AttrEntry.h"

namespace {

std::vector<std::string> Keys(const std::vector<ItemField>& fields) {
  std::vector<std::string> keys;
  for (const ItemField& field : fields) keys.push_back(FieldKey(field));
  return keys;
}

using Strings = std::vector<std::string>;

// Which controls a change of the window draws again: only those whose mark changes, and each entry of
// the list on its own.
TEST(ValueMarksTest, OnlyAControlWhoseMarkChangesIsToBeDrawnAgain) {
  ItemSession s(ItemGame::RangedWeapon(), ItemSession::AfterRead{});
  ValueMarks marks(s.form, s.state);
  EXPECT_EQ(Keys(marks.Update()), Strings{});

  s.form.SetText(txtItemNum(0), "5");
  EXPECT_EQ(Keys(marks.Update()), Strings{"BaseStat0"});
  EXPECT_EQ(marks.Of(FieldsOf(FieldGroup::BaseStat)[0]), ValueState::Changed);
  // Typing on within the same mark draws nothing again; letters turn it red.
  s.form.SetText(txtItemNum(0), "55");
  EXPECT_EQ(Keys(marks.Update()), Strings{});
  s.form.SetText(txtItemNum(0), "55x");
  EXPECT_EQ(Keys(marks.Update()), Strings{"BaseStat0"});
  EXPECT_EQ(marks.Of(FieldsOf(FieldGroup::BaseStat)[0]), ValueState::Unconvertible);

  s.form.SetListText(Control::lstItem, 7, AttrEntry(7, "1"));
  s.form.SetListIndex(Control::cbBowDef, 0);
  EXPECT_EQ(Keys(marks.Update()), (Strings{"Attr7", "ArrowHead"}));
  // What the controls draw with: each entry of the list its own mark; none for no entry or no value.
  EXPECT_EQ(marks.Of(Control::lstItem, 7), ValueState::Changed);
  EXPECT_EQ(marks.Of(Control::lstItem, 8), ValueState::AsRead);
  EXPECT_EQ(marks.Of(Control::lstItem, -1), ValueState::AsRead);
  EXPECT_EQ(marks.Of(Control::cbBowDef), ValueState::Changed);
  EXPECT_EQ(marks.Of(txtItemNum(0)), ValueState::Unconvertible);
  EXPECT_EQ(marks.Of(Control::CmdSave), ValueState::AsRead);

  // A save that goes through takes every change in and closes the frame: the three marks go.
  s.form.SetText(txtItemNum(0), "55");
  EXPECT_EQ(Keys(marks.Update()), Strings{"BaseStat0"});
  s.Save();
  EXPECT_EQ(Keys(marks.Update()), (Strings{"BaseStat0", "Attr7", "ArrowHead"}));
  EXPECT_EQ(marks.Of(FieldsOf(FieldGroup::Attr)[7]), ValueState::AsRead);
}

// A save refused for a value that does not convert keeps every mark.
TEST(ValueMarksTest, ARefusedSaveKeepsTheMarks) {
  ItemSession s(ItemGame::RangedWeapon(), ItemSession::AfterRead{});
  ValueMarks marks(s.form, s.state);
  s.form.SetText(txtItemNum(2), "1");
  s.form.SetText(Control::txtBowSpd, "");
  EXPECT_EQ(Keys(marks.Update()), (Strings{"BaseStat2", "ArrowSpeed"}));
  s.Save();
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(Keys(marks.Update()), Strings{});
  EXPECT_EQ(marks.Of(FieldsOf(ItemPart::Arrows)[2]), ValueState::Unconvertible);
}

TEST(MarkColoursTest, ContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(255, 255, 255), Rgb(0, 0, 0)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(48, 150, 250), Rgb(48, 150, 250)), 1.0);
  // Green weighs most in what the eye takes for light.
  EXPECT_GT(ContrastRatio(Rgb(0, 255, 0), Rgb(0, 0, 0)), ContrastRatio(Rgb(255, 0, 0), Rgb(0, 0, 0)));
  EXPECT_NEAR(ContrastRatio(Rgb(118, 118, 118), Rgb(255, 255, 255)), 4.54, 0.01);
}

struct GroundCase {
  const char* name;
  Colour ground;
  bool changedMarked, unconvertibleMarked;
  friend void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }
};

// The grounds that values stand on: boxes and lists, the check box's face, a selected entry, under the
// systems' own themes and a dark one.
const GroundCase grounds[] = {
    {"window white", Rgb(255, 255, 255), true, true},
    {"Wine's button face", Rgb(245, 245, 245), true, true},
    {"Windows XP's button face", Rgb(236, 233, 216), true, true},
    {"classic button face", Rgb(212, 208, 200), true, true},
    {"Wine's selection", Rgb(48, 150, 250), true, false},
    {"Windows 10's selection", Rgb(0, 120, 215), false, false},
    {"classic selection", Rgb(10, 36, 106), true, true},
    {"a dark window", Rgb(32, 32, 32), true, true},
    {"black", Rgb(0, 0, 0), true, true},
};

class MarkColourTest : public testing::TestWithParam<GroundCase> {};

int Red(Colour c) { return c & 0xFF; }
int Green(Colour c) { return c >> 8 & 0xFF; }
int Blue(Colour c) { return c >> 16 & 0xFF; }

// A mark is a blue or a red that reads well on its ground, or none at all: the system's colour is kept
// where neither shade would read.
TEST_P(MarkColourTest, AMarkReadsWellOnItsGroundOrIsNotGiven) {
  const Colour ground = GetParam().ground;
  EXPECT_FALSE(MarkColour(ValueState::AsRead, ground, false));
  const auto changed = MarkColour(ValueState::Changed, ground, false);
  const auto unconvertible = MarkColour(ValueState::Unconvertible, ground, false);
  ASSERT_EQ(changed.has_value(), GetParam().changedMarked);
  ASSERT_EQ(unconvertible.has_value(), GetParam().unconvertibleMarked);
  if (changed) {
    EXPECT_GE(ContrastRatio(*changed, ground), ReadableContrast);
    EXPECT_GT(Blue(*changed), std::max(Red(*changed), Green(*changed)) + 90);
  }
  if (unconvertible) {
    EXPECT_GE(ContrastRatio(*unconvertible, ground), ReadableContrast);
    EXPECT_GT(Red(*unconvertible), std::max(Green(*unconvertible), Blue(*unconvertible)) + 90);
  }
  // A high-contrast theme keeps the system's colours everywhere.
  EXPECT_FALSE(MarkColour(ValueState::Changed, ground, true));
  EXPECT_FALSE(MarkColour(ValueState::Unconvertible, ground, true));
}

INSTANTIATE_TEST_SUITE_P(Grounds, MarkColourTest, testing::ValuesIn(grounds), CaseName());

}  // namespace
