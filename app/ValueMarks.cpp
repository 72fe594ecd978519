/*
 * Recomputes the marks of the item's fields, all or one control's, and returns just the fields
 * whose mark changed.
 */
#include "app/ValueMarks.h"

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
