#include "item/ItemFields.h"

#include "base/TextToLong.h"
#include "item/AttrEntry.h"
#include "item/ChoiceValue.h"
#include "item/FieldNames.h"
#include "item/ItemMessages.h"
#include "item/ItemState.h"

namespace {

constexpr int BaseStatsFrom = 1;
constexpr int AttrsFrom = BaseStatsFrom + BaseStatCount;
constexpr int ArrowsFrom = AttrsFrom + AttrCount;
constexpr int ArrowFieldCount = 4;
static_assert(ArrowsFrom + ArrowFieldCount == FieldCount);

constexpr std::array<ItemField, FieldCount> MakeFields() {
  std::array<ItemField, FieldCount> fields{};
  fields[0] = {0, FieldGroup::Colour, 0};
  for (int slot = 0; slot < BaseStatCount; ++slot)
    fields[BaseStatsFrom + slot] = {BaseStatsFrom + slot, FieldGroup::BaseStat, slot};
  for (int index = 0; index < AttrCount; ++index)
    fields[AttrsFrom + index] = {AttrsFrom + index, FieldGroup::Attr, index};
  constexpr FieldGroup arrows[ArrowFieldCount] = {FieldGroup::ArrowHead, FieldGroup::ArrowPattern,
                                                  FieldGroup::ArrowSpeed, FieldGroup::ArrowPierce};
  for (int k = 0; k < ArrowFieldCount; ++k) fields[ArrowsFrom + k] = {ArrowsFrom + k, arrows[k], 0};
  return fields;
}

constexpr std::array<ItemField, FieldCount> Fields = MakeFields();

std::optional<ChoiceList> ChoiceOf(FieldGroup group) {
  switch (group) {
    case FieldGroup::Colour:
      return ItemColorChoice;
    case FieldGroup::ArrowHead:
      return ArrowHeadChoice;
    case FieldGroup::ArrowPattern:
      return ArrowPatternChoice;
    default:
      return std::nullopt;
  }
}

}  // namespace

const std::array<ItemField, FieldCount>& ItemFields() { return Fields; }
const ItemField& ColourField() { return Fields[0]; }
std::span<const ItemField> BaseStatFields() { return {Fields.data() + BaseStatsFrom, BaseStatCount}; }
std::span<const ItemField> AttrFields() { return {Fields.data() + AttrsFrom, AttrCount}; }
std::span<const ItemField> ArrowFields() { return {Fields.data() + ArrowsFrom, ArrowFieldCount}; }

std::optional<std::int32_t> FieldOffset(const ItemField& field, ItemShape shape) {
  switch (field.group) {
    case FieldGroup::Colour:
      return ColorIndexOffset;
    case FieldGroup::BaseStat:
      if (!HasBaseStats(shape.kind)) return std::nullopt;
      return BaseStatOffset + BaseStatStride * field.index;
    case FieldGroup::Attr:
      if (const auto start = AttrStart(shape.kind)) return *start + AttrStride * field.index;
      return std::nullopt;
    default:
      break;
  }
  if (shape.kind != Weapon || !shape.ranged) return std::nullopt;
  switch (field.group) {
    case FieldGroup::ArrowHead:
      return ArrowHeadOffset;
    case FieldGroup::ArrowPattern:
      return ArrowPatternOffset;
    case FieldGroup::ArrowSpeed:
      return ArrowSpeedOffset;
    default:
      return ArrowPierceOffset;
  }
}

std::string FieldName(const ItemField& field) {
  switch (field.group) {
    case FieldGroup::Colour:
      return std::string(ColorFieldName);
    case FieldGroup::BaseStat:
      return BaseStatFieldName(field.index);
    case FieldGroup::Attr:
      return AttrFieldName(field.index);
    case FieldGroup::ArrowHead:
      return std::string(ArrowHeadFieldName);
    case FieldGroup::ArrowPattern:
      return std::string(ArrowPatternFieldName);
    case FieldGroup::ArrowSpeed:
      return std::string(ArrowSpeedFieldName);
    case FieldGroup::ArrowPierce:
      return std::string(ArrowPierceFieldName);
  }
  return {};
}

std::string FieldKey(const ItemField& field) {
  switch (field.group) {
    case FieldGroup::Colour:
      return "Color";
    case FieldGroup::BaseStat:
      return "BaseStat" + std::to_string(field.index);
    case FieldGroup::Attr:
      return "Attr" + std::to_string(field.index);
    case FieldGroup::ArrowHead:
      return "ArrowHead";
    case FieldGroup::ArrowPattern:
      return "ArrowPattern";
    case FieldGroup::ArrowSpeed:
      return "ArrowSpeed";
    case FieldGroup::ArrowPierce:
      return "ArrowPierce";
  }
  return {};
}

Control FieldControl(const ItemField& field) {
  switch (field.group) {
    case FieldGroup::Colour:
      return Control::cbItemColor;
    case FieldGroup::BaseStat:
      return txtItemNum(field.index);
    case FieldGroup::Attr:
      return Control::lstItem;
    case FieldGroup::ArrowHead:
      return Control::cbBowDef;
    case FieldGroup::ArrowPattern:
      return Control::cbBowCount;
    case FieldGroup::ArrowSpeed:
      return Control::txtBowSpd;
    case FieldGroup::ArrowPierce:
      return Control::ckBow;
  }
  return Control::lstItem;
}

std::int32_t ValueOnShow(const FormControls& form, const ItemState& state, const ItemField& field) {
  if (const auto choice = ChoiceOf(field.group)) return ChoiceValue(form, *choice);
  switch (field.group) {
    case FieldGroup::Attr:
      return EntryValue(form.ListText(Control::lstItem, field.index));
    case FieldGroup::ArrowPierce:
      return ArrowPierceValue(form, state);
    default:
      return TextToLong(form.Text(FieldControl(field)));
  }
}

void ShowValue(FormControls& form, ItemState& state, const ItemField& field, std::int32_t value) {
  if (const auto choice = ChoiceOf(field.group)) return ShowChoice(form, *choice, value);
  switch (field.group) {
    case FieldGroup::Attr:
      return form.SetListText(Control::lstItem, field.index, AttrEntry(field.index, std::to_string(value)));
    case FieldGroup::ArrowPierce:
      return ShowArrowPierce(form, state, value);
    default:
      return form.SetText(FieldControl(field), std::to_string(value));
  }
}
