#include "app/form/ValueMarks.h"

#include "item/ItemRecord.h"

ValueState ValueMarks::Of(Control control, int entry) const {
  if (control == Control::lstItem)
    return entry >= 0 && entry < AttrCount ? Of(AttrFields()[entry]) : ValueState::AsRead;
  for (const ItemField& field : ItemFields())
    if (FieldControl(field) == control) return Of(field);
  return ValueState::AsRead;
}

std::vector<ItemField> ValueMarks::Update(std::optional<Control> only) {
  std::vector<ItemField> changed;
  for (const ItemField& field : ItemFields()) {
    if (only && FieldControl(field) != *only) continue;
    const ValueState mark = MarkOf(form_, state_, field);
    if (mark == marks_[field.id]) continue;
    marks_[field.id] = mark;
    changed.push_back(field);
  }
  return changed;
}
