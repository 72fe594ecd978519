#pragma once

#include <cstdint>

#include "item/ItemRecord.h"
#include "item/ItemState.h"
#include "ui/FormControls.h"

// A drop-down list whose selected position is a field's value: the catalogue's entries, then at most one
// extra entry that shows a value the catalogue has no entry for and stands for it.
struct ChoiceList {
  Control list;
  int catalogueSize;
};

inline constexpr ChoiceList ItemColorChoice{Control::cbItemColor, int(ColorList.size())};
inline constexpr ChoiceList ArrowHeadChoice{Control::cbBowDef, int(ArrowHeadList.size())};
inline constexpr ChoiceList ArrowPatternChoice{Control::cbBowCount, int(ArrowPatternList.size())};

// Selects the entry of value; -1 selects none. Any other value outside the catalogue gets the extra
// entry, its decimal number, so that saving without a change writes back exactly what was read.
void ShowChoice(FormControls& form, ChoiceList choice, std::int32_t value);
// The selected position, -1 for none; the extra entry gives its number.
std::int32_t ChoiceValue(const FormControls& form, ChoiceList choice);

// ckBow: 0 unticked, 1 ticked, 2 greyed. Any other number is shown greyed and remembered in state.
void ShowArrowPierce(FormControls& form, ItemState& state, std::int32_t value);
// The box's state; the remembered number while the box still shows it greyed.
std::int32_t ArrowPierceValue(const FormControls& form, const ItemState& state);
// A click on ckBow: the user ticks and unticks the box, a greyed box becomes ticked; only a read shows it
// greyed.
void ckBow_Click(FormControls& form);
