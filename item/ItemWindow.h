#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "item/Item.h"
#include "item/ItemFields.h"
#include "item/ItemState.h"
#include "ui/FormControls.h"

// The item in the window's controls: a read shows one, and the window gives back the item as it shows
// it, converted as a save converts it. Every other part of the editor works on the item, not on the
// controls' texts.

// A value on show that does not convert.
struct ValueFault {
  ItemField field;
  std::string problem;  // the run-time error's description: 类型不匹配, 溢出
};

// The item on show: the kind and weapon class of the item read, and for each field of its shape the
// value the window shows, or a fault.
struct ShownItem {
  Item item;
  std::vector<ValueFault> faults;  // in the order of the fields

  // The fault of the field, nullptr when its value converts.
  const ValueFault* FaultOf(const ItemField& field) const;
};

// Gives back the item on show, in one pass over the fields of its shape that reports every value that
// does not convert.
ShownItem TakeItem(const FormControls& form, const ItemState& state);

// Shows the item just read: the caption of its kind, every value it holds, "0" in the boxes of base stats
// its kind lacks and, for its attributes, the list's entries anew. The controls of the parts its kind
// lacks take no input; the arrow controls of other kinds keep what they showed.
void ShowItem(FormControls& form, ItemState& state, const Item& item);

// Shows one value in its field's control; an attribute's entry must exist. A drop-down list shows a value
// its list has no entry for as one entry more, its number, so that a save writes back what was read; the
// check box shows such a value greyed.
void ShowValue(FormControls& form, ItemState& state, const ItemField& field, std::int32_t value);

// Puts a text into an attribute's entry as it stands: what the user typed, what a template holds.
void ShowAttrText(FormControls& form, const ItemField& field, std::string_view text);

// The item opens for edits once it has been read, and closes once a save or an undo has taken the edits
// in or away, or the game is given up: "保存(&S)" and the item frame follow.
void ShowItemOpen(FormControls& form, ItemState& state);
void ShowItemClosed(FormControls& form, ItemState& state);

// A click on ckBow: the user ticks and unticks the box, a greyed box becomes ticked; only a read shows it
// greyed.
void ckBow_Click(FormControls& form);
