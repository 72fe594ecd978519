#pragma once

#include <string_view>

#include "item/ItemRecord.h"
#include "ui/FormControls.h"

// The three drop-down lists filled with their catalogues, as start-up fills them.
inline void FillCatalogues(FormControls& form) {
  for (const std::string_view colour : ColourList) form.AddItem(Control::cbItemColor, colour);
  for (const std::string_view head : ArrowHeadList) form.AddItem(Control::cbBowDef, head);
  for (const std::string_view pattern : ArrowPatternList) form.AddItem(Control::cbBowCount, pattern);
}
