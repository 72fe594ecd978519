#pragma once

#include <string>

#include "item/AttrEntry.h"
#include "item/ItemRecord.h"
#include "ui/FormControls.h"

// Every value of a ranged weapon on show replaced with one that no record of the benchmarks holds, so
// that a save changes all 75 fields and taking it back writes all 75 again.
inline void ChangeEveryField(FormControls& form) {
  form.SetListIndex(Control::cbItemColor, 3);
  for (int slot = 0; slot < BaseStatCount; ++slot)
    form.SetText(txtItemNum(slot), std::to_string(900000 + slot));
  for (int index = 0; index < AttrCount; ++index)
    form.SetListText(Control::lstItem, index, AttrEntry(index, std::to_string(800000 + index)));
  form.SetListIndex(Control::cbBowDef, 3);
  form.SetListIndex(Control::cbBowCount, 5);
  form.SetText(Control::txtBowSpd, "99");
  form.SetCheck(Control::ckBow, CheckState::Unticked);
}
