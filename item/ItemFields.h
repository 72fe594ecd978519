#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "item/ItemRecord.h"
#include "ui/FormControls.h"

struct ItemState;

// The one description of the item's fields that the editor reads, shows and writes: where each lies in
// the record for each kind, the control that shows it, how its value is shown and how the window's text
// converts back. Reading, saving, taking a save back, the item library and the marks of changed values
// all walk this table, so that no field can be read from one place and written to another.

enum class FieldGroup { Colour, BaseStat, Attr, ArrowHead, ArrowPattern, ArrowSpeed, ArrowPierce };

struct ItemField {
  int id;  // the field's position in ItemFields()
  FieldGroup group;
  int index;  // the slot of a base stat, the number of an attribute; 0 for the others
};

inline constexpr int FieldCount = 1 + BaseStatCount + AttrCount + 4;

// Every field in the order a save writes them: the colour, the base stats, the attributes, the arrows.
const std::array<ItemField, FieldCount>& ItemFields();
const ItemField& ColourField();
std::span<const ItemField> BaseStatFields();
std::span<const ItemField> AttrFields();
std::span<const ItemField> ArrowFields();  // head, pattern, speed, pierce

// Where a field lies in a record holding this shape of item, counted from ItemPointer; nothing when such
// an item has no such field.
std::optional<std::int32_t> FieldOffset(const ItemField& field, ItemShape shape);

// How the messages name the field: 物品颜色:, 攻击:, 属性“攻击力”:
std::string FieldName(const ItemField& field);
// An ASCII key that says what the field holds, for files that keep items: Color, BaseStat0, Attr46.
std::string FieldKey(const ItemField& field);
// The control that shows the field; an attribute is entry `index` of lstItem.
Control FieldControl(const ItemField& field);

// One value per field, for the fields that an item has.
using FieldValues = std::array<std::optional<std::int32_t>, FieldCount>;

// The field's value as the window shows it, converted as a save converts it. Throws RunTimeError when the
// text does not convert. An attribute's entry must exist.
std::int32_t ValueOnShow(const FormControls& form, const ItemState& state, const ItemField& field);
// Shows a value in the field's control; an attribute's entry must exist.
void ShowValue(FormControls& form, ItemState& state, const ItemField& field, std::int32_t value);
