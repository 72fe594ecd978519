#pragma once

#include <array>
#include <vector>

#include "item/ItemFields.h"
#include "item/ItemState.h"
#include "item/ValueChanges.h"
#include "ui/FormControls.h"

// The marks that the window shows on the item's values, as last taken from the item on show: kept, so
// that only a control whose mark changes is drawn again, and so that a control drawn in part, as a box is
// while it is typed into, draws with the same mark as the rest of it until the whole is drawn anew.
class ValueMarks {
 public:
  ValueMarks(const FormControls& form, const ItemState& state) : form_(form), state_(state) {}

  // The mark last taken for the field; for the value that a control shows, of entry `entry` of lstItem,
  // and as read for a control that shows none.
  ValueState Of(const ItemField& field) const { return marks_[field.id]; }
  ValueState Of(Control control, int entry = 0) const;

  // Takes the marks anew from the item on show; the fields whose mark has changed.
  std::vector<ItemField> Update();

 private:
  const FormControls& form_;
  const ItemState& state_;
  std::array<ValueState, FieldCount> marks_{};
};
