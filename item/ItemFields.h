#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "item/ItemRecord.h"
#include "ui/FormControls.h"

// The one description of the item's fields: a table with one row per group of fields, which says where
// each field lies in the record for each shape of item, how messages and item files name it, the control
// that shows it and the list that bounds its values. Reading, saving, taking a save back, the window, the
// marks, the templates and the item library all walk this table; nothing else lists a field or an offset.

enum class FieldGroup { Colour, BaseStat, Attr, ArrowHead, ArrowPattern, ArrowSpeed, ArrowPierce };
inline constexpr int FieldGroupCount = 7;

// How the window shows a field's value: the text of a box, the value text of an entry of lstItem, the
// selected position of a drop-down list, or the state of the check box.
enum class Shown { Box, Entry, Choice, Check };

struct FieldGroupRow {
  FieldGroup group;
  ItemPart part;  // the shapes that have the part have the group's fields
  int count;
  std::string_view key;  // in item files; a group of several fields takes the index after it: BaseStat0
  // How messages name each field: `opening`, the caption, `closing`. An empty caption names the field by
  // its number instead.
  std::span<const std::string_view> captions;
  std::string_view opening, closing;
  // Field `index` lies at the part's start for the shape + first + stride * index.
  std::int32_t first, stride;
  Control control;  // the control of field 0; a group of boxes takes the controls after it
  Shown shown;
  // The frame whose state lets the group's controls take input; none: each field's own control.
  std::optional<Control> frame;
  std::span<const std::string_view> list;  // a drop-down list's entries, whose positions are the values
};

const std::array<FieldGroupRow, FieldGroupCount>& FieldGroups();
const FieldGroupRow& RowOf(FieldGroup group);

struct ItemField {
  int id;  // the field's position in ItemFields()
  FieldGroup group;
  int index;  // within its group: the slot of a base stat, the number of an attribute; 0 for the others
};

inline constexpr int FieldCount = 1 + BaseStatCount + AttrCount + 4;

// Every field in the order of the table, which is the order a save writes them: the colour, the base
// stats, the attributes, the arrows (head, pattern, speed, pierce).
const std::array<ItemField, FieldCount>& ItemFields();
// The fields of one group, in their order.
std::span<const ItemField> FieldsOf(FieldGroup group);
// The fields of one part of an item.
std::span<const ItemField> FieldsOf(ItemPart part);
const ItemField& ColourField();

// Where a field lies in a record holding this shape of item, counted from ItemPointer; nothing when such
// an item has no such field.
std::optional<std::int32_t> FieldOffset(const ItemField& field, ItemShape shape);

// How the messages name the field: 物品颜色:, 攻击:, 基本属性12:, 属性“攻击力”:
std::string FieldName(const ItemField& field);
// An ASCII key that says what the field holds, for files that keep items: Color, BaseStat0, Attr46.
std::string FieldKey(const ItemField& field);
// The control that shows the field; an attribute is entry `index` of lstItem.
Control FieldControl(const ItemField& field);
// The control whose state lets the field take input: its own, or the frame that holds it.
Control InputControl(const ItemField& field);

// The values the window's control can hold for the field, when it bounds them: a drop-down list its
// positions and -1 for none selected, the check box its three states.
struct ValueBounds {
  std::int32_t lowest, highest;
  bool Hold(std::int32_t value) const { return value >= lowest && value <= highest; }
};
std::optional<ValueBounds> BoundsOf(const ItemField& field);

// One value per field, for the fields that an item holds.
using FieldValues = std::array<std::optional<std::int32_t>, FieldCount>;
