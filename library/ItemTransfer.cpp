#include "library/ItemTransfer.h"

#include "base/RunTimeError.h"

namespace {

ItemPart PartOf(FieldGroup group) {
  switch (group) {
    case FieldGroup::Colour:
      return ItemPart::Colour;
    case FieldGroup::BaseStat:
      return ItemPart::BaseStats;
    case FieldGroup::Attr:
      return ItemPart::Attrs;
    default:
      return ItemPart::Arrows;
  }
}

}  // namespace

StoredItem ItemOnShow(const FormControls& form, const ItemState& state, std::string storedAt) {
  StoredItem item;
  item.kind = state.shown.kind;
  item.weaponClass = state.shownClass;
  item.storedAt = std::move(storedAt);
  for (const ItemField& field : ItemFields()) {
    if (!FieldOffset(field, state.shown)) continue;
    try {
      item.values[field.id] = ValueOnShow(form, state, field);
    } catch (const RunTimeError& error) {
      throw UnconvertedField{field, error.what()};
    }
  }
  return item;
}

bool Fillable(const FormControls& form, const ItemState& state, const StoredItem& item,
              const ItemField& field, ApplyScope scope) {
  if (scope == ApplyScope::AttrsOnly && field.group != FieldGroup::Attr) return false;
  if (!FieldOffset(field, state.shown) || !FieldOffset(field, item.Shape())) return false;
  if (field.group == FieldGroup::Attr) return field.index < form.ListCount(Control::lstItem);
  return PartOf(field.group) != ItemPart::Arrows || form.Enabled(Control::frmBow);
}

ApplyOutcome ApplyToShown(FormControls& form, ItemState& state, const StoredItem& item, ApplyScope scope) {
  ApplyOutcome outcome;
  DrawingHold hold(form);
  for (const ItemField& field : ItemFields()) {
    if (!Fillable(form, state, item, field, scope)) continue;
    const auto& value = item.values[field.id];
    if (!value) {
      ++outcome.left;
      continue;
    }
    ShowValue(form, state, field, *value);
    ++outcome.filled;
    outcome.parts[int(PartOf(field.group))] = true;
  }
  return outcome;
}
