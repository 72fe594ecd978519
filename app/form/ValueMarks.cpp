/*
 * Keeps one mark per item field, indexed by the field's id: Update refreshes them, and Of looks
 * them up by field or by control.
 */
#include "app/form/ValueMarks.h"

#include "item/ItemWindow.h"

ValueState ValueMarks::Of(Control control, int entry) const {
  const auto attrs = FieldsOf(FieldGroup::Attr);
  if (control == Control::lstItem)
    return entry >= 0 && entry < int(attrs.size()) ? Of(attrs[entry]) : ValueState::AsRead;
  for (const ItemField& field : ItemFields())
    if (FieldControl(field) == control) return Of(field);
  return ValueState::AsRead;
}

std::vector<ItemField> ValueMarks::Update() {
  // Taken once before the loop, so that all fields are judged against the same item.
  const ShownItem shown = TakeItem(form_, state_);
  std::vector<ItemField> changed;
  for (const ItemField& field : ItemFields()) {
    const ValueState mark = MarkOf(state_, shown, field);
    if (mark == marks_[field.id]) continue;
    marks_[field.id] = mark;
    changed.push_back(field);
  }
  return changed;
}
