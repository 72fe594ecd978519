#include "item/ItemFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "item/AttrEntry.h"
#include "item/ValueChanges.h"

namespace {

struct ShapeCase {
  const char* name;
  ItemShape shape;
  std::size_t fields;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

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
    if (!offset) continue;
    EXPECT_EQ(*offset % 4, 0) << FieldKey(field);
    EXPECT_GT(*offset, WeaponClassOffset) << FieldKey(field);
    EXPECT_LE(*offset + 4, ItemRecordSize) << FieldKey(field);
    EXPECT_TRUE(words.insert(*offset).second) << FieldKey(field) << " shares its word";
  }
  EXPECT_EQ(words.size(), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldShapeTest, testing::ValuesIn(shapes), CaseName());

TEST(ItemFieldsTest, EachFieldHasAKeyOfItsOwnAndTheOrderOfASave) {
  std::set<std::string> keys;
  for (int id = 0; id < FieldCount; ++id) {
    const ItemField& field = ItemFields()[id];
    EXPECT_EQ(field.id, id);
    EXPECT_TRUE(keys.insert(FieldKey(field)).second) << FieldKey(field);
  }
  EXPECT_EQ(FieldKey(ColourField()), "Color");
  EXPECT_EQ(FieldKey(BaseStatFields()[22]), "BaseStat22");
  EXPECT_EQ(FieldKey(AttrFields()[46]), "Attr46");
  EXPECT_EQ(FieldKey(ArrowFields()[3]), "ArrowPierce");
  EXPECT_EQ(FieldName(BaseStatFields()[12]), "基本属性12:");
  EXPECT_EQ(FieldName(AttrFields()[0]), "属性“攻击力”:");
}

// A value shown in a field's control reads back as the same value, through the control that the field
// names, for values its catalogue has and values it has not.
TEST(ItemFieldsTest, AValueShownReadsBackThroughItsControl) {
  for (const std::int32_t value : {0, 2, -1, 7, -2147483647 - 1}) {
    SCOPED_TRACE(value);
    ItemSession s(ItemGame::RangedWeapon());
    s.Read();
    for (const ItemField& field : ItemFields()) {
      ShowValue(s.form, s.state, field, value);
      EXPECT_EQ(ValueOnShow(s.form, s.state, field), value) << FieldKey(field);
    }
    EXPECT_EQ(s.form.Text(txtItemNum(5)), std::to_string(value));
    EXPECT_EQ(s.form.ListText(Control::lstItem, 9), AttrEntry(9, std::to_string(value)));
  }
}

// What counts as changed: the value a save would write differs from the value read.
struct ChangeCase {
  const char* name;
  std::function<void(FakeForm&)> edit;
  const ItemField& field;
  ValueState state;
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

const ChangeCase changes[] = {
    {"nothing typed", [](FakeForm&) {}, BaseStatFields()[0], ValueState::AsRead},
    {"the same number with blanks and a fraction",
     [](FakeForm& f) { f.SetText(txtItemNum(0), " " + std::to_string(MarkOf(BaseStatOffset)) + ".0 "); },
     BaseStatFields()[0], ValueState::AsRead},
    {"a fraction that rounds to the value read",
     [](FakeForm& f) { f.SetText(txtItemNum(0), std::to_string(MarkOf(BaseStatOffset)) + ".4"); },
     BaseStatFields()[0], ValueState::AsRead},
    {"another number", [](FakeForm& f) { f.SetText(txtItemNum(0), "5"); }, BaseStatFields()[0],
     ValueState::Changed},
    {"changed and changed back",
     [](FakeForm& f) {
       f.SetText(txtItemNum(0), "5");
       f.SetText(txtItemNum(0), std::to_string(MarkOf(BaseStatOffset)));
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"letters", [](FakeForm& f) { f.SetText(txtItemNum(3), "abc"); }, BaseStatFields()[3],
     ValueState::Unconvertible},
    {"empty", [](FakeForm& f) { f.SetText(Control::txtBowSpd, ""); }, ArrowFields()[2],
     ValueState::Unconvertible},
    {"beyond 32 bits", [](FakeForm& f) { f.SetText(txtItemNum(22), "2147483648"); }, BaseStatFields()[22],
     ValueState::Unconvertible},
    {"an attribute entry typed anew",
     [](FakeForm& f) { f.SetListText(Control::lstItem, 4, AttrEntry(4, "1")); }, AttrFields()[4],
     ValueState::Changed},
    {"another colour", [](FakeForm& f) { f.SetListIndex(Control::cbItemColor, 3); }, ColourField(),
     ValueState::Changed},
    {"the arrow pierce box unticked", [](FakeForm& f) { f.SetCheck(Control::ckBow, CheckState::Unticked); },
     ArrowFields()[3], ValueState::Changed},
};

class ValueChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ValueChangeTest, TellsWhatASaveWouldChange) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();
  GetParam().edit(s.form);
  EXPECT_EQ(StateOnShow(s.form, s.state, GetParam().field), GetParam().state);
  EXPECT_EQ(ShowsEdits(s.form, s.state), GetParam().state != ValueState::AsRead);
  // A save takes every change in; the next read starts afresh.
  if (GetParam().state == ValueState::Changed) {
    s.Save();
    EXPECT_EQ(StateOnShow(s.form, s.state, GetParam().field), ValueState::AsRead);
    EXPECT_FALSE(ShowsEdits(s.form, s.state));
  }
  s.Read();
  EXPECT_EQ(StateOnShow(s.form, s.state, GetParam().field), ValueState::AsRead);
}

INSTANTIATE_TEST_SUITE_P(Edits, ValueChangeTest, testing::ValuesIn(changes), CaseName());

}  // namespace
