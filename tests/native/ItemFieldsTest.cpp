/*
 * Checks the table of item fields and the marks that tell which shown values a save would change.
 * The first half needs no game: tables of item shapes run through FieldOffset, Has and BoundsOf,
 * which must agree on what a kind of item has. The second half drives an ItemSession, where a read
 * fills the form, an edit changes the form, and TakeItem turns the form back into an item that is
 * compared with the values read. Nothing reaches the fake game's record until Save, and a save
 * leaves the item closed, so a test must read again before it can go on editing.
 */
#include "item/ItemFields.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "fakes/FakeProfile.h"
#include "item/AttrEntry.h"
#include "item/ValueChanges.h"
#include "library/ItemTransfer.h"
#include "templates/TemplateCommands.h"

namespace {

struct ShapeCase {
  const char* name;
  ItemShape shape;
  std::size_t fields;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

// The counts are sums of the parts: 1 colour, 23 base stats, 47 attributes and 4 arrow fields. A
// ranged weapon has 1 + 23 + 47 + 4 = 75, other weapons and armour 71, an accessory 1 + 47 = 48,
// and a kind outside those just its colour. A new field changes these numbers.
const ShapeCase shapes[] = {
    {"ranged weapon", {Weapon, true}, 75},
    {"weapon", {Weapon, false}, 71},
    {"armour", {Armour, false}, 71},
    {"accessory", {Accessory, false}, 48},
    {"medicine", {Medicine, false}, 1},
    {"kind -1", {-1, false}, 1},
    {"armour said ranged", {Armour, true}, 71},
};

class FieldShapeTest : public testing::TestWithParam<ShapeCase> {};

// Each field an item has lies in a 4-byte word of its own, past the kind and the class and within the
// bytes the editor knows of a record.
TEST_P(FieldShapeTest, TheFieldsOfAnItemLieApartInsideTheRecord) {
  std::set<std::int32_t> words;
  for (const ItemField& field : ItemFields()) {
    const auto offset = FieldOffset(field, GetParam().shape);
    // No offset means that the shape lacks the field. Skipping it here makes the size of the set
    // at the end the number of fields the shape has.
    if (!offset) continue;
    // Alignment is what makes the set below prove that no fields overlap: offsets 8 and 12 are
    // distinct words, whereas 8 and 10 would be distinct offsets with shared bytes.
    EXPECT_EQ(*offset % 4, 0) << FieldKey(field);
    EXPECT_GT(*offset, WeaponClassOffset) << FieldKey(field);
    // The end of the word is compared, so a field may be the very last word of the record but may
    // not reach past it.
    EXPECT_LE(*offset + 4, ItemRecordSize) << FieldKey(field);
    EXPECT_TRUE(words.insert(*offset).second) << FieldKey(field) << " shares its word";
  }
  EXPECT_EQ(words.size(), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldShapeTest, testing::ValuesIn(shapes), CaseName());

TEST(ItemFieldsTest, EachFieldHasAKeyOfItsOwnAndTheOrderOfASave) {
  std::set<std::string> keys;
  for (int id = 0; id < FieldCount; ++id) {
    // The id is also the position in the table, and FieldValues is indexed by that id. A row
    // inserted out of step would put values under the wrong field.
    const ItemField& field = ItemFields()[id];
    EXPECT_EQ(field.id, id);
    EXPECT_TRUE(keys.insert(FieldKey(field)).second) << FieldKey(field);
  }
  EXPECT_EQ(FieldKey(ColourField()), "Color");
  // The number in a key counts within the group and is not the id. 22 and 46 are the last base
  // stat and the last attribute, so a shift at either group's end shows here.
  EXPECT_EQ(FieldKey(FieldsOf(FieldGroup::BaseStat)[22]), "BaseStat22");
  EXPECT_EQ(FieldKey(FieldsOf(FieldGroup::Attr)[46]), "Attr46");
  EXPECT_EQ(FieldKey(FieldsOf(ItemPart::Arrows)[3]), "ArrowPierce");
  EXPECT_EQ(FieldName(FieldsOf(FieldGroup::BaseStat)[12]), "基本属性12:");
  EXPECT_EQ(FieldName(FieldsOf(FieldGroup::Attr)[0]), "属性“攻击力”:");
}

// A value shown in a field's control reads back as the same value, through the control that the field
// names, for values its catalogue has and values it has not.
TEST(ItemFieldsTest, AValueShownReadsBackThroughItsControl) {
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int;
  // its negation would have a wider type, and the list would no longer be of one type. 2 lies
  // within each list, while 7 is past the colours, which end at 3, but within the arrow patterns,
  // which end at 8.
  for (const std::int32_t value : {0, 2, -1, 7, -2147483647 - 1}) {
    SCOPED_TRACE(value);
    ItemSession s(ItemGame::RangedWeapon());
    s.Read();
    // The ranged weapon is used because it has each field of the table, so no field drops out of
    // this loop.
    for (const ItemField& field : ItemFields()) {
      ShowValue(s.form, s.state, field, value);
      EXPECT_EQ(s.Shown().item[field], value) << FieldKey(field);
    }
    // Reading back could succeed with a wrong text on both ways, so the text itself is checked
    // once for a box and once for a list entry.
    EXPECT_EQ(s.form.Text(txtItemNum(5)), std::to_string(value));
    EXPECT_EQ(s.form.ListText(Control::lstItem, 9), AttrEntry(9, std::to_string(value)));
  }
}

// The parts each kind has, and so the fields it has.
struct PartsCase {
  const char* name;
  ItemShape shape;
  bool baseStats, attrs, arrows;
  friend void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }
};

// Two cases guard the edges of the rule: the ranged flag brings arrow fields to a weapon and not
// to armour, and a kind such as 9 still has a colour.
const PartsCase parts[] = {
    {"ranged weapon", {Weapon, true}, true, true, true},
    {"weapon", {Weapon, false}, true, true, false},
    {"armour", {Armour, false}, true, true, false},
    {"armour said ranged", {Armour, true}, true, true, false},
    {"accessory", {Accessory, false}, false, true, false},
    {"medicine", {Medicine, false}, false, false, false},
    {"special item", {SpecialItem, false}, false, false, false},
    {"kind 9", {9, false}, false, false, false},
};

class ShapePartsTest : public testing::TestWithParam<PartsCase> {};

TEST_P(ShapePartsTest, AKindHasItsColourAndThePartsOfItsKind) {
  const PartsCase& c = GetParam();
  EXPECT_TRUE(c.shape.Has(ItemPart::Colour));
  EXPECT_EQ(c.shape.Has(ItemPart::BaseStats), c.baseStats);
  EXPECT_EQ(c.shape.Has(ItemPart::Attrs), c.attrs);
  EXPECT_EQ(c.shape.Has(ItemPart::Arrows), c.arrows);
  // Has answers by part and FieldOffset by field. They must say the same for each field, or an
  // item could show a field that has no place in its record.
  for (const ItemField& field : ItemFields())
    EXPECT_EQ(FieldOffset(field, c.shape).has_value(), c.shape.Has(RowOf(field.group).part))
        << FieldKey(field);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapePartsTest, testing::ValuesIn(parts), CaseName());

// The values a field's control can hold: a drop-down list its entries' positions and none selected, the
// check box its three states, a box or an entry any number.
TEST(ItemFieldsTest, ListFieldsAreBoundedByTheirListsAndTheCheckBox) {
  struct Bound {
    const ItemField& field;
    std::optional<ValueBounds> bounds;
  };
  // A list of four entries has positions 0 to 3 and -1 for none selected, hence -1 to 3. The check
  // box has no such extra value and starts at 0.
  for (const Bound& bound :
       {Bound{ColourField(), ValueBounds{-1, 3}}, Bound{FieldsOf(ItemPart::Arrows)[0], ValueBounds{-1, 3}},
        Bound{FieldsOf(ItemPart::Arrows)[1], ValueBounds{-1, 8}},
        Bound{FieldsOf(ItemPart::Arrows)[2], std::nullopt},
        Bound{FieldsOf(ItemPart::Arrows)[3], ValueBounds{0, 2}},
        Bound{FieldsOf(FieldGroup::BaseStat)[0], std::nullopt},
        Bound{FieldsOf(FieldGroup::Attr)[46], std::nullopt}}) {
    const auto got = BoundsOf(bound.field);
    // This has to be an ASSERT: once both sides are known to be present or absent together, the
    // check of got alone also covers the use of bound.bounds below.
    ASSERT_EQ(got.has_value(), bound.bounds.has_value()) << FieldKey(bound.field);
    if (!got) continue;
    EXPECT_EQ(got->lowest, bound.bounds->lowest) << FieldKey(bound.field);
    EXPECT_EQ(got->highest, bound.bounds->highest) << FieldKey(bound.field);
  }
}

// The window gives the item back in one pass that names every value that does not convert, in the
// order of the fields; the save names the first of them and writes nothing.
TEST(ItemFieldsTest, TheWindowGivesBackEveryValueThatDoesNotConvert) {
  // AfterRead empties the log of memory transfers, so the empty log at the end means that the
  // refused save did not even read from the game.
  ItemSession s(ItemGame::RangedWeapon(), ItemSession::AfterRead{});
  // The faults are typed in another order than the fields, 4 before 1, so that a list in order of
  // editing would fail. The text for box 1 ends in a letter O, not a zero.
  s.form.SetText(txtItemNum(4), "");
  s.form.SetText(txtItemNum(1), "1O");
  s.form.SetListText(Control::lstItem, 9, AttrEntry(9, "99999999999"));
  s.form.SetText(Control::txtBowSpd, "  ");
  // A good value among the bad ones must still come through, since one fault may not stop the
  // pass.
  s.form.SetText(txtItemNum(2), "12");
  const ShownItem shown = s.Shown();
  std::vector<std::string> faults;
  for (const ValueFault& fault : shown.faults) faults.push_back(FieldKey(fault.field) + " " + fault.problem);
  EXPECT_EQ(faults, (std::vector<std::string>{"BaseStat1 类型不匹配", "BaseStat4 类型不匹配", "Attr9 溢出",
                                              "ArrowSpeed 类型不匹配"}));
  EXPECT_EQ(shown.item[FieldsOf(FieldGroup::BaseStat)[2]], 12);
  // A field that does not convert is left without a value; neither 0 nor the value read stands in
  // for it.
  EXPECT_FALSE(shown.item[FieldsOf(FieldGroup::BaseStat)[1]]);
  EXPECT_EQ(shown.item.kind, Weapon);

  s.Save();
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  // The message uses the field's label on the window, not its key BaseStat1.
  EXPECT_EQ(s.dialogs.messages[0].text, "命中:类型不匹配");
  EXPECT_TRUE(s.game.memory.log.empty());
}

// What counts as changed: the value a save would write differs from the value read, and only while the
// item frame is open; a save, an undo and a read each start afresh.
struct ChangeCase {
  const char* name;
  // Runs on a session that has just read the ranged weapon. It may leave a mark on no field but
  // the one named below, because the test requires the others to be as read.
  std::function<void(ItemSession&)> edit;
  const ItemField& field;
  ValueState mark;
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

// What attribute 5 of the ranged weapon shows as read.
const std::string Attr5 = std::to_string(MarkOf(*AttrStart(Weapon) + AttrStride * 5));

// Saves the attributes on show as a template and loads it after a new read.
void LoadAsTemplate(ItemSession& s) {
  FakeProfile profile;
  ZuvOzuIni ini{profile, profile};
  ini.INIFileName("C:\\Vexmora\\ZuvOzu.ini");
  cmdModSave_Click(s.form, s.dialogs, ini, s.state);
  // The read puts the values of the game back on show, so a difference found afterwards can come
  // only from the template.
  s.Read();
  cmdModRead_Click(s.form, s.dialogs, ini, s.state);
}

const ChangeCase changes[] = {
    {"nothing typed", [](ItemSession&) {}, FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"the same number with blanks and a fraction",
     [](ItemSession& s) {
       // Numbers are compared, not texts: blanks around the number and a fraction of .0 convert to
       // the value read.
       s.form.SetText(txtItemNum(0), " " + std::to_string(MarkOf(BaseStatOffset)) + ".0 ");
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"the same number in hexadecimal",
     [](ItemSession& s) {
       char hex[16];
       // Eight digits are the most that 32 bits need, so with &H and the closing zero the text
       // takes at most 11 of the 16 characters.
       std::snprintf(hex, sizeof hex, "&H%X", unsigned(MarkOf(BaseStatOffset)));
       s.form.SetText(txtItemNum(0), hex);
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"a fraction that rounds to the value read",
     [](ItemSession& s) { s.form.SetText(txtItemNum(0), std::to_string(MarkOf(BaseStatOffset)) + ".4"); },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"another number", [](ItemSession& s) { s.form.SetText(txtItemNum(0), "5"); },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::Changed},
    {"changed and changed back",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.form.SetText(txtItemNum(0), std::to_string(MarkOf(BaseStatOffset)));
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"letters", [](ItemSession& s) { s.form.SetText(txtItemNum(3), "abc"); },
     FieldsOf(FieldGroup::BaseStat)[3], ValueState::Unconvertible},
    {"empty", [](ItemSession& s) { s.form.SetText(Control::txtBowSpd, ""); }, FieldsOf(ItemPart::Arrows)[2],
     ValueState::Unconvertible},
    {"beyond 32 bits", [](ItemSession& s) { s.form.SetText(txtItemNum(22), "2147483648"); },
     FieldsOf(FieldGroup::BaseStat)[22], ValueState::Unconvertible},
    {"an attribute entry typed anew",
     [](ItemSession& s) { s.form.SetListText(Control::lstItem, 4, AttrEntry(4, "1")); },
     FieldsOf(FieldGroup::Attr)[4], ValueState::Changed},
    {"an attribute entry typed as the same number",
     [](ItemSession& s) { s.form.SetListText(Control::lstItem, 5, AttrEntry(5, " " + Attr5 + ".0")); },
     FieldsOf(FieldGroup::Attr)[5], ValueState::AsRead},
    {"another colour", [](ItemSession& s) { s.form.SetListIndex(Control::cbItemColor, 3); }, ColourField(),
     ValueState::Changed},
    {"the arrow pierce box unticked",
     [](ItemSession& s) { s.form.SetCheck(Control::ckBow, CheckState::Unticked); },
     FieldsOf(ItemPart::Arrows)[3], ValueState::Changed},
    {"a template of other values loaded",
     [](ItemSession& s) {
       s.form.SetListText(Control::lstItem, 5, AttrEntry(5, "7"));
       LoadAsTemplate(s);
     },
     FieldsOf(FieldGroup::Attr)[5], ValueState::Changed},
    {"a template of the values read loaded", [](ItemSession& s) { LoadAsTemplate(s); },
     FieldsOf(FieldGroup::Attr)[5], ValueState::AsRead},
    {"an item from the library with another colour applied",
     [](ItemSession& s) {
       s.form.SetListIndex(Control::cbItemColor, 3);
       // The item is taken before the read, which sets the colour back to the fixture's 1.
       // Applying the kept item then brings 3 again, without a hand on the list.
       const Item kept = s.Shown().item;
       s.Read();
       ApplyToShown(s.form, s.state, kept, ApplyScope::WholeItem);
     },
     ColourField(), ValueState::Changed},
    {"the item on show from the library applied",
     [](ItemSession& s) { ApplyToShown(s.form, s.state, s.Shown().item, ApplyScope::WholeItem); },
     ColourField(), ValueState::AsRead},
    {"a change saved",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       // The typed 5 is now in the game and the item is closed, so there is nothing left to mark.
       s.Save();
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"a change saved and the save taken back",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.Save();
       s.Undo();
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"a change left when the game has ended",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       // The game ends before the read, so that read fails. The typed 5 must not stay marked as an
       // edit of an item that can no longer be saved.
       s.EndGame();
       s.Read();
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
    {"a change read over",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.Read();
     },
     FieldsOf(FieldGroup::BaseStat)[0], ValueState::AsRead},
};

class ValueChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ValueChangeTest, TellsWhatASaveWouldChange) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();
  GetParam().edit(s);
  EXPECT_EQ(s.Mark(GetParam().field), GetParam().mark);
  // A value that does not convert counts as an edit too, although a save would refuse it.
  EXPECT_EQ(s.ShowsEdits(), GetParam().mark != ValueState::AsRead);
  // Every other field is as read.
  for (const ItemField& field : ItemFields()) {
    if (field.id != GetParam().field.id) {
      EXPECT_EQ(s.Mark(field), ValueState::AsRead) << FieldKey(field);
    }
  }
  // A save takes every change in, also into what the values are told changed against; the next read
  // starts afresh.
  if (GetParam().mark == ValueState::Changed) {
    s.Save();
    EXPECT_FALSE(s.ShowsEdits());
    // A closed item has no marks at all, which would hide a stale baseline. Opening a copy of the
    // state shows that the save moved the values read to the values written, while the session
    // itself stays closed.
    ItemState reopened = s.state;
    reopened.open = true;
    EXPECT_EQ(MarkOf(reopened, TakeItem(s.form, reopened), GetParam().field), ValueState::AsRead);
  }
  // For the unconvertible cases this is the step that shows a read clearing a text that no save
  // could take.
  s.Read();
  EXPECT_EQ(s.Mark(GetParam().field), ValueState::AsRead);
}

INSTANTIATE_TEST_SUITE_P(Edits, ValueChangeTest, testing::ValuesIn(changes), CaseName());

}  // namespace
