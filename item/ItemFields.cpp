/*
 * Holds the table of field groups and answers questions about a field from it. The rows are
 * expanded at compile time into one flat array of fields, numbered in table order. A caller takes
 * fields from that array, by group or by part, and passes one back to get its offset, name, key,
 * control or bounds, each worked out from the field's group row and its index.
 */
#include "item/ItemFields.h"

#include "item/ItemMessages.h"

namespace {

constexpr std::string_view ColourCaption[] = {ColourFieldName};
constexpr std::string_view ArrowHeadCaption[] = {ArrowHeadFieldName};
constexpr std::string_view ArrowPatternCaption[] = {ArrowPatternFieldName};
constexpr std::string_view ArrowSpeedCaption[] = {ArrowSpeedFieldName};
constexpr std::string_view ArrowPierceCaption[] = {ArrowPierceFieldName};

// Rows must stand in the order of the FieldGroup enumerators, because RowOf uses the enumerator as
// the index. Rows of one ItemPart must be adjacent, because FieldsOf returns a part as a single
// span.
constexpr std::array<FieldGroupRow, FieldGroupCount> Groups = {{
    {FieldGroup::Colour, ItemPart::Colour, 1, "Color", ColourCaption, "", "", ColorIndexOffset, 0,
     Control::cbItemColor, Shown::Choice, std::nullopt, ColourList},
    {FieldGroup::BaseStat,
     ItemPart::BaseStats,
     BaseStatCount,
     "BaseStat",
     BaseStatCaption,
     "",
     "",
     BaseStatOffset,
     BaseStatStride,
     txtItemNum(0),
     Shown::Box,
     std::nullopt,
     {}},
    {FieldGroup::Attr,
     ItemPart::Attrs,
     AttrCount,
     "Attr",
     AttrName,
     AttrFieldOpening,
     AttrFieldClosing,
     0,
     AttrStride,
     Control::lstItem,
     Shown::Entry,
     std::nullopt,
     {}},
    {FieldGroup::ArrowHead, ItemPart::Arrows, 1, "ArrowHead", ArrowHeadCaption, "", "", ArrowHeadOffset, 0,
     Control::cbBowDef, Shown::Choice, Control::frmBow, ArrowHeadList},
    {FieldGroup::ArrowPattern, ItemPart::Arrows, 1, "ArrowPattern", ArrowPatternCaption, "", "",
     ArrowPatternOffset, 0, Control::cbBowCount, Shown::Choice, Control::frmBow, ArrowPatternList},
    {FieldGroup::ArrowSpeed,
     ItemPart::Arrows,
     1,
     "ArrowSpeed",
     ArrowSpeedCaption,
     "",
     "",
     ArrowSpeedOffset,
     0,
     Control::txtBowSpd,
     Shown::Box,
     Control::frmBow,
     {}},
    {FieldGroup::ArrowPierce,
     ItemPart::Arrows,
     1,
     "ArrowPierce",
     ArrowPierceCaption,
     "",
     "",
     ArrowPierceOffset,
     0,
     Control::ckBow,
     Shown::Check,
     Control::frmBow,
     {}},
}};

// Ids run on from row to row: the colour gets 0, the base stats start at 1 and the attributes at 1
// + BaseStatCount. Rows adding up to more than FieldCount fail to compile, as the write past the
// array is not a constant expression.
constexpr std::array<ItemField, FieldCount> MakeFields() {
  std::array<ItemField, FieldCount> fields{};
  int id = 0;
  for (const FieldGroupRow& row : Groups)
    for (int index = 0; index < row.count; ++index, ++id) fields[id] = {id, row.group, index};
  return fields;
}

constexpr std::array<ItemField, FieldCount> Fields = MakeFields();
// Catches rows adding up to fewer than FieldCount: the last entry would then still be zeroed, with
// id 0.
static_assert(Fields.back().id == FieldCount - 1 && Fields.back().group == FieldGroup::ArrowPierce);

// The table's rows lie in the order of their groups, and so do their fields.
constexpr int FirstIdOf(FieldGroup group) {
  int id = 0;
  for (const FieldGroupRow& row : Groups) {
    if (row.group == group) return id;
    id += row.count;
  }
  return id;
}

// Where the check box's three states lie: unticked, ticked, greyed.
constexpr ValueBounds CheckBounds = {int(CheckState::Unticked), int(CheckState::Greyed)};
// A drop-down list with none of its entries selected.
constexpr std::int32_t NoneSelected = -1;

}  // namespace

const std::array<FieldGroupRow, FieldGroupCount>& FieldGroups() { return Groups; }
const FieldGroupRow& RowOf(FieldGroup group) { return Groups[int(group)]; }

const std::array<ItemField, FieldCount>& ItemFields() { return Fields; }

std::span<const ItemField> FieldsOf(FieldGroup group) {
  return {Fields.data() + FirstIdOf(group), std::size_t(RowOf(group).count)};
}

std::span<const ItemField> FieldsOf(ItemPart part) {
  // Starts as an empty range turned inside out and widens over each matching row. For Arrows it
  // runs from the head's id to one past the pierce's, four fields.
  int first = FieldCount, end = 0;
  for (const FieldGroupRow& row : Groups) {
    if (row.part != part) continue;
    first = std::min(first, FirstIdOf(row.group));
    end = std::max(end, FirstIdOf(row.group) + row.count);
  }
  return {Fields.data() + first, std::size_t(end - first)};
}

const ItemField& ColourField() { return FieldsOf(FieldGroup::Colour).front(); }

std::optional<std::int32_t> FieldOffset(const ItemField& field, ItemShape shape) {
  const FieldGroupRow& row = RowOf(field.group);
  const auto start = shape.Start(row.part);
  if (!start) return std::nullopt;
  // For base stat 3 this is the part's start + BaseStatOffset + 3 * BaseStatStride.
  return *start + row.first + row.stride * field.index;
}

std::string FieldName(const ItemField& field) {
  const FieldGroupRow& row = RowOf(field.group);
  const std::string_view caption = row.captions[field.index];
  // A base stat with no caption is told apart by its slot, so slot 12 reads 基本属性12:.
  if (caption.empty()) return std::string(HiddenBaseStatName) + std::to_string(field.index) + ":";
  return std::string(row.opening) + std::string(caption) + std::string(row.closing);
}

std::string FieldKey(const ItemField& field) {
  const FieldGroupRow& row = RowOf(field.group);
  std::string key(row.key);
  if (row.count > 1) key += std::to_string(field.index);
  return key;
}

Control FieldControl(const ItemField& field) {
  const FieldGroupRow& row = RowOf(field.group);
  // Boxes have one control per field, numbered consecutively, whereas all attributes share
  // lstItem.
  return row.shown == Shown::Box ? Control(int(row.control) + field.index) : row.control;
}

Control InputControl(const ItemField& field) {
  return RowOf(field.group).frame.value_or(FieldControl(field));
}

std::optional<ValueBounds> BoundsOf(const ItemField& field) {
  const FieldGroupRow& row = RowOf(field.group);
  if (row.shown == Shown::Check) return CheckBounds;
  // A list of 5 entries gives -1 to 4. The size is made signed before subtracting, so an empty
  // list would allow only -1.
  if (row.shown == Shown::Choice) return ValueBounds{NoneSelected, std::int32_t(row.list.size()) - 1};
  return std::nullopt;
}
