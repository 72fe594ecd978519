/*
 * Checks how an item travels as text through the clipboard. The first tests take the text side
 * alone: finding the item section among other lines, then turning it into an item or a fault. The
 * fixture's tests go the whole way, from the window to the clipboard and back into the window,
 * with a fake game, form, clipboard and dialogs. A paste changes only the window, and the record
 * follows when the item is saved.
 */
#include "library/ItemSharing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ItemFixture.h"
#include "base/MessageText.h"
#include "base/RunTimeError.h"
#include "fakes/FakeClipboard.h"
#include "item/AttrEntry.h"
#include "item/ItemMessages.h"
#include "library/LibraryMessages.h"

namespace {

using Lines = std::vector<std::string>;

// Without a value, lines means that the text has no item section, which differs from a section
// with no lines. PrintTo is found by GoogleTest and shows the name instead of the whole text.
struct SectionCase {
  const char* name;
  std::string text;
  std::optional<Lines> lines;
  friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
};

// Quoting marks and outer blanks go, while blanks inside a line stay: ">  Attr3 = 7" becomes
// "Attr3 = 7". The section runs to the next heading or the end of the text, so a chat line after
// the item is returned too. The heading matches in either case, and a second item section adds
// nothing.
const SectionCase sections[] = {
    {"as the editor writes it", "; Vexmora 物品库: 武器 金色\r\n[Item]\r\nKind=0\r\nColor=2\r\n",
     Lines{"Kind=0", "Color=2"}},
    {"line ends of LF only", "[Item]\nKind=0\nColor=2\n", Lines{"Kind=0", "Color=2"}},
    {"line ends of CR only", "[Item]\rKind=0\rColor=2", Lines{"Kind=0", "Color=2"}},
    {"quoted in a chat with lines around it",
     "张三 10:30\n“; Vexmora 物品库: 武器 金色\n[Item]\nKind=0\nColor=2”\n好的,谢谢!",
     Lines{"Kind=0", "Color=2", "好的,谢谢!"}},
    {"each line quoted", "> [Item]\n> Kind=1\n>  Attr3 = 7\n", Lines{"Kind=1", "Attr3 = 7"}},
    {"in quotation marks of its own", "「[Item]」\n「Kind=1」", Lines{"Kind=1"}},
    {"only the first item section counts", "[Other]\nKind=3\n[item]\nKind=1\n[Item]\nKind=2",
     Lines{"Kind=1"}},
    {"no section", "Kind=0\nColor=1", std::nullopt},
    {"empty", "", std::nullopt},
};

class ItemSectionTest : public testing::TestWithParam<SectionCase> {};

TEST_P(ItemSectionTest, FindsTheItemWhereverTheTextPutsIt) {
  EXPECT_EQ(ItemSectionIn(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, ItemSectionTest, testing::ValuesIn(sections), CaseName());

// A text's item is read as a file's is, with the file's faults.
TEST(ItemOfTextTest, ReadsAsAnItemFileReads) {
  // key and problem stay empty for a fault that concerns the whole text and not one value.
  struct Case {
    std::string text;
    ItemFileFault::Kind fault;
    std::string key, problem;
  };
  // The last text would be an item but for its length: the padding alone reaches the limit and the
  // 14 characters before it go past. A text without Kind is no item, even with a valid Color.
  for (const Case& c :
       {Case{"[Item]\nKind=0\nAttr5=十", ItemFileFault::BadValue, "Attr5", std::string(TypeMismatchText)},
        Case{"[Item]\nKind=0\nArrowPierce=3", ItemFileFault::BadValue, "ArrowPierce",
             std::string(NotInListText)},
        Case{"[Item]\nKind=0\nColor=-2", ItemFileFault::BadValue, "Color", std::string(NotInListText)},
        Case{"[Item]\nColor=1", ItemFileFault::NotAnItem, "", ""},
        Case{"[Item]\nKind=0\n" + std::string(ItemFileSizeLimit, ';'), ItemFileFault::TooLarge, "", ""}}) {
    // Cut short, because the oversized text would otherwise fill the failure message.
    SCOPED_TRACE(c.text.substr(0, 40));
    const ItemFileRead read = ItemOfText(c.text);
    ASSERT_TRUE(std::holds_alternative<ItemFileFault>(read));
    EXPECT_EQ(std::get<ItemFileFault>(read).kind, c.fault);
    EXPECT_EQ(std::get<ItemFileFault>(read).key, c.key);
    EXPECT_EQ(std::get<ItemFileFault>(read).problem, c.problem);
  }
  const ItemFileRead read = ItemOfText("[Item]\nKind=1\nColor=3\nBaseStat2=-40");
  ASSERT_TRUE(std::holds_alternative<StoredItem>(read));
  EXPECT_EQ(std::get<StoredItem>(read).item.kind, Armour);
  // The number in the key is the slot counted from 0, so BaseStat2 is the third field of the
  // group.
  EXPECT_EQ(std::get<StoredItem>(read).item[FieldsOf(FieldGroup::BaseStat)[2]], -40);
}

// A fixed time makes the copied text predictable. Its one-digit parts show that the text pads
// them: 9, 5, 7 become 09:05:07.
constexpr LocalTime Now{2027, 1, 4, 9, 5, 7};

// Each test starts with a ranged weapon already read, the kind of item that has all 75 fields.
// Copy and Paste act on the same session, so messages pile up in its dialogs until a test clears
// them.
struct SharingTest : testing::Test {
  SharingTest() : s(ItemGame::RangedWeapon(), ItemSession::AfterRead{}) {}
  void Copy() { CopyItem(s.form, s.state, s.dialogs, clipboard, Now); }
  bool Paste() { return PasteItem(s.form, s.state, s.dialogs, clipboard); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : s.dialogs.messages) texts.push_back(message.text);
    return texts;
  }

  ItemSession s;
  FakeClipboard clipboard;
};

// What one player copies, another pastes onto an item of his own and saves: the record then holds the
// values of the item copied.
TEST_F(SharingTest, AnItemCopiedAndPastedOntoAnotherIsSavedFieldForField) {
  // These edits are not saved, so the copy has to take them from the window and not from the
  // record.
  s.form.SetText(txtItemNum(3), "77");
  s.form.SetListText(Control::lstItem, 5, AttrEntry(5, "-9"));
  Copy();
  EXPECT_TRUE(s.dialogs.messages.empty());
  const Item copied = s.Shown().item;
  EXPECT_EQ(clipboard.text, ItemFileText({copied, "2027-01-04 09:05:07"}));
  // rfind with position 0 can match only at the start, so this tests the beginning of the text.
  EXPECT_EQ(clipboard.text.rfind("; Vexmora 物品库: 武器 蓝色\r\n[Item]\r\n", 0), 0u);

  // Another bow: every field of the record another value.
  for (const ItemField& field : ItemFields())
    if (const auto offset = FieldOffset(field, copied.Shape())) s.game.Set(*offset, 7);
  // Brings the sevens into the window; the assertion after it makes sure that the paste has
  // something to replace.
  s.Read();
  ASSERT_EQ(s.Shown().item[FieldsOf(FieldGroup::BaseStat)[3]], 7);
  EXPECT_TRUE(Paste());
  // 75 is the colour, 23 base stats, 47 attributes and 4 arrow fields.
  EXPECT_EQ(Texts(), std::vector<std::string>{FillIn(AppliedText, {"75"})});
  EXPECT_EQ(s.Shown().item, copied);
  EXPECT_TRUE(s.game.memory.Of(FakeGameMemory::Op::WriteLong).empty()) << "pasting wrote into the game";
  s.Save();
  // Following the offset unchecked relies on a ranged weapon having a place for every field.
  for (const ItemField& field : ItemFields())
    EXPECT_EQ(s.game.Get(*FieldOffset(field, copied.Shape())), copied[field]) << FieldKey(field);
}

TEST_F(SharingTest, AHandWrittenPartOfAnItemFillsItsKeysAndTheNoticeCountsThem) {
  clipboard.text = "这是我的弓:\n[Item]\nKind=0\nWeaponClass=5\nColor=3\nArrowSpeed=9\n";
  EXPECT_TRUE(Paste());
  // Kind and WeaponClass are not among the 75 fields. Color and ArrowSpeed are the 2 filled, which
  // leaves 73.
  EXPECT_EQ(Texts(), std::vector<std::string>{FillIn(PartAppliedText, {"2", "2", "73"})});
  EXPECT_EQ(s.Shown().item[ColourField()], 3);
  EXPECT_EQ(s.Shown().item[FieldsOf(ItemPart::Arrows)[2]], 9);
  // A field the text doesn't name keeps the value it was read with.
  EXPECT_EQ(s.Shown().item[FieldsOf(FieldGroup::BaseStat)[0]],
            s.state.asRead[FieldsOf(FieldGroup::BaseStat)[0]]);
}

// A text that is no item, or holds a value the window cannot show, is refused with the key named and the
// window as it was.
TEST_F(SharingTest, ATextThatIsNoItemOrHoldsABadValueChangesNothing) {
  struct Refusal {
    std::string text;
    std::string message;
  };
  const std::string kept(PasteRefusedEnding);
  // The valid Color=2 ahead of the bad Attr1 matters: the window must not change for it, so no
  // value may be applied until all have passed. ArrowPattern=9 is the first index past the nine
  // patterns.
  for (const Refusal& r :
       {Refusal{"你好,晚上一起打怪吗?", std::string(ClipboardNoItemText) + kept},
        Refusal{"", std::string(ClipboardNoItemText) + kept},
        Refusal{"[Item]\nKind=0\nColor=2\nAttr1=abc",
                FillIn(ClipboardBadValueText, {"Attr1", TypeMismatchText}) + kept},
        Refusal{"[Item]\nKind=0\nArrowPattern=9",
                FillIn(ClipboardBadValueText, {"ArrowPattern", NotInListText}) + kept},
        Refusal{"[Item]\nVersion=2\nKind=0", FillIn(ClipboardNewerVersionText, {"2"}) + kept}}) {
    SCOPED_TRACE(r.text);
    clipboard.text = r.text;
    const FormSnapshot before = Snapshot(s.form);
    // The cases share one session, so the last refusal's message has to go first.
    s.dialogs.messages.clear();
    EXPECT_FALSE(Paste());
    EXPECT_EQ(Texts(), std::vector<std::string>{r.message});
    EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
    EXPECT_EQ(Snapshot(s.form), before);
  }
}

TEST_F(SharingTest, AValueThatCannotBeKeptCopiesNothing) {
  clipboard.text = "朋友的文字";
  s.form.SetText(txtItemNum(0), "abc");
  Copy();
  EXPECT_EQ(Texts(), std::vector<std::string>{"攻击:类型不匹配,物品没有复制!"});
  // Mends the first fault so that the next copy can fail only on the colour.
  s.form.SetText(txtItemNum(0), "1");
  // A colour the list has no entry for, as a read may show it, is shown as an entry of its own.
  ShowValue(s.form, s.state, ColourField(), 9);
  Copy();
  EXPECT_EQ(Texts().back(), "物品颜色:" + std::string(NotInListText) + ",物品没有复制!");
  // Checked after both refusals: neither has replaced the text that was there.
  EXPECT_EQ(clipboard.text, "朋友的文字");
}

TEST_F(SharingTest, AHeldClipboardIsSaidAndNoItemOpenDoesNothing) {
  clipboard.held = true;
  Copy();
  EXPECT_FALSE(Paste());
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{std::string(ClipboardNotWrittenText),
                                      std::string(ClipboardNotReadText) + std::string(PasteRefusedEnding)}));
  clipboard.held = false;
  clipboard.text = "[Item]\nKind=0\nColor=3";
  // The clipboard is free again and holds a valid item, so the closed item is the only reason left
  // for doing nothing.
  ShowItemClosed(s.form, s.state);
  s.dialogs.messages.clear();
  Copy();
  EXPECT_FALSE(Paste());
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_EQ(clipboard.text, "[Item]\nKind=0\nColor=3");
}

}  // namespace
