/*
 * Moves item values between numbers and the form's controls while keeping numbers the controls
 * cannot represent. A list gets one extra entry with the number as text; the tick box turns grey
 * and the number waits in ItemState until it is read back.
 */
#include "item/ChoiceValue.h"

#include <string>

#include "base/TextToLong.h"

namespace {

constexpr int NoChoice = -1;

bool IsCheckState(std::int32_t value) {
  return value == int(CheckState::Unticked) || value == int(CheckState::Ticked) ||
         value == int(CheckState::Greyed);
}

}  // namespace

void ShowChoice(FormControls& form, ChoiceList choice, std::int32_t value) {
  // The extra entry stands for the value of the previous read only.
  while (form.ListCount(choice.list) > choice.catalogueSize)
    form.RemoveItem(choice.list, choice.catalogueSize);
  // With a catalogueSize of 5, -1 to 4 are set as the index directly, while 9 is appended as entry
  // 5 and selected.
  if (value >= NoChoice && value < choice.catalogueSize) {
    form.SetListIndex(choice.list, value);
    return;
  }
  form.AddItem(choice.list, std::to_string(value));
  form.SetListIndex(choice.list, choice.catalogueSize);
}

std::int32_t ChoiceValue(const FormControls& form, ChoiceList choice) {
  const int index = form.ListIndex(choice.list);
  if (index < choice.catalogueSize) return index;
  return TextToLong(form.ListText(choice.list, index));
}

void ShowArrowPierce(FormControls& form, ItemState& state, std::int32_t value) {
  // Cleared first, so that a number kept for an earlier value is not returned when the new one is
  // itself the grey state.
  state.unshownArrowPierce.reset();
  if (IsCheckState(value)) {
    form.SetCheck(Control::ckBow, CheckState(value));
    return;
  }
  form.SetCheck(Control::ckBow, CheckState::Greyed);
  state.unshownArrowPierce = value;
}

std::int32_t ArrowPierceValue(const FormControls& form, const ItemState& state) {
  const CheckState shown = form.Check(Control::ckBow);
  // The kept number counts only while the box is still grey; after a click the shown state is
  // used.
  if (shown == CheckState::Greyed && state.unshownArrowPierce) return *state.unshownArrowPierce;
  return std::int32_t(shown);
}

void ckBow_Click(FormControls& form) {
  const bool ticked = form.Check(Control::ckBow) == CheckState::Ticked;
  form.SetCheck(Control::ckBow, ticked ? CheckState::Unticked : CheckState::Ticked);
}
