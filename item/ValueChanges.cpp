#include "item/ValueChanges.h"

#include "base/RunTimeError.h"

ValueState StateOnShow(const FormControls& form, const ItemState& state, const ItemField& field) {
  const auto& read = state.asRead[field.id];
  if (!read) return ValueState::AsRead;
  try {
    return ValueOnShow(form, state, field) == *read ? ValueState::AsRead : ValueState::Changed;
  } catch (const RunTimeError&) {
    return ValueState::Unconvertible;
  }
}

ValueState MarkOf(const FormControls& form, const ItemState& state, const ItemField& field) {
  if (!form.Enabled(Control::FrmHero)) return ValueState::AsRead;
  return StateOnShow(form, state, field);
}

bool ShowsEdits(const FormControls& form, const ItemState& state) {
  for (const ItemField& field : ItemFields())
    if (MarkOf(form, state, field) != ValueState::AsRead) return true;
  return false;
}
