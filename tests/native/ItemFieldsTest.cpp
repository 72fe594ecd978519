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

// What counts as changed: the value a save would write differs from the value read, and only while the
// item frame is open; a save, an undo and a read each start afresh.
struct ChangeCase {
  const char* name;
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
  cmdModSave_Click(s.form, s.dialogs, ini);
  s.Read();
  cmdModRead_Click(s.form, s.dialogs, ini);
}

const ChangeCase changes[] = {
    {"nothing typed", [](ItemSession&) {}, BaseStatFields()[0], ValueState::AsRead},
    {"the same number with blanks and a fraction",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), " " + std::to_string(MarkOf(BaseStatOffset)) + ".0 ");
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"the same number in hexadecimal",
     [](ItemSession& s) {
       char hex[16];
       std::snprintf(hex, sizeof hex, "&H%X", unsigned(MarkOf(BaseStatOffset)));
       s.form.SetText(txtItemNum(0), hex);
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"a fraction that rounds to the value read",
     [](ItemSession& s) { s.form.SetText(txtItemNum(0), std::to_string(MarkOf(BaseStatOffset)) + ".4"); },
     BaseStatFields()[0], ValueState::AsRead},
    {"another number", [](ItemSession& s) { s.form.SetText(txtItemNum(0), "5"); }, BaseStatFields()[0],
     ValueState::Changed},
    {"changed and changed back",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.form.SetText(txtItemNum(0), std::to_string(MarkOf(BaseStatOffset)));
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"letters", [](ItemSession& s) { s.form.SetText(txtItemNum(3), "abc"); }, BaseStatFields()[3],
     ValueState::Unconvertible},
    {"empty", [](ItemSession& s) { s.form.SetText(Control::txtBowSpd, ""); }, ArrowFields()[2],
     ValueState::Unconvertible},
    {"beyond 32 bits", [](ItemSession& s) { s.form.SetText(txtItemNum(22), "2147483648"); },
     BaseStatFields()[22], ValueState::Unconvertible},
    {"an attribute entry typed anew",
     [](ItemSession& s) { s.form.SetListText(Control::lstItem, 4, AttrEntry(4, "1")); }, AttrFields()[4],
     ValueState::Changed},
    {"an attribute entry typed as the same number",
     [](ItemSession& s) { s.form.SetListText(Control::lstItem, 5, AttrEntry(5, " " + Attr5 + ".0")); },
     AttrFields()[5], ValueState::AsRead},
    {"another colour", [](ItemSession& s) { s.form.SetListIndex(Control::cbItemColor, 3); }, ColourField(),
     ValueState::Changed},
    {"the arrow pierce box unticked",
     [](ItemSession& s) { s.form.SetCheck(Control::ckBow, CheckState::Unticked); }, ArrowFields()[3],
     ValueState::Changed},
    {"a template of other values loaded",
     [](ItemSession& s) {
       s.form.SetListText(Control::lstItem, 5, AttrEntry(5, "7"));
       LoadAsTemplate(s);
     },
     AttrFields()[5], ValueState::Changed},
    {"a template of the values read loaded", [](ItemSession& s) { LoadAsTemplate(s); }, AttrFields()[5],
     ValueState::AsRead},
    {"an item from the library with another colour applied",
     [](ItemSession& s) {
       s.form.SetListIndex(Control::cbItemColor, 3);
       const StoredItem stored = ItemOnShow(s.form, s.state, "2026-12-25 09:00:00");
       s.Read();
       ApplyToShown(s.form, s.state, stored, ApplyScope::WholeItem);
     },
     ColourField(), ValueState::Changed},
    {"the item on show from the library applied",
     [](ItemSession& s) {
       ApplyToShown(s.form, s.state, ItemOnShow(s.form, s.state, "2026-12-25 09:00:00"),
                    ApplyScope::WholeItem);
     },
     ColourField(), ValueState::AsRead},
    {"a change saved",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.Save();
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"a change saved and the save taken back",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.Save();
       s.Undo();
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"a change left when the game has ended",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.EndGame();
       s.Read();
     },
     BaseStatFields()[0], ValueState::AsRead},
    {"a change read over",
     [](ItemSession& s) {
       s.form.SetText(txtItemNum(0), "5");
       s.Read();
     },
     BaseStatFields()[0], ValueState::AsRead},
};

class ValueChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ValueChangeTest, TellsWhatASaveWouldChange) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();
  GetParam().edit(s);
  EXPECT_EQ(MarkOf(s.form, s.state, GetParam().field), GetParam().mark);
  EXPECT_EQ(ShowsEdits(s.form, s.state), GetParam().mark != ValueState::AsRead);
  // Every other field is as read.
  for (const ItemField& field : ItemFields()) {
    if (field.id != GetParam().field.id) {
      EXPECT_EQ(MarkOf(s.form, s.state, field), ValueState::AsRead) << FieldKey(field);
    }
  }
  // A save takes every change in; the next read starts afresh.
  if (GetParam().mark == ValueState::Changed) {
    s.Save();
    EXPECT_EQ(StateOnShow(s.form, s.state, GetParam().field), ValueState::AsRead);
    EXPECT_FALSE(ShowsEdits(s.form, s.state));
  }
  s.Read();
  EXPECT_EQ(MarkOf(s.form, s.state, GetParam().field), ValueState::AsRead);
}

INSTANTIATE_TEST_SUITE_P(Edits, ValueChangeTest, testing::ValuesIn(changes), CaseName());

}  // namespace
