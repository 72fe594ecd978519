#pragma once

#include <array>
#include <string>

#include "item/ItemFields.h"
#include "item/ItemState.h"
#include "library/ItemFile.h"
#include "ui/FormControls.h"

// Between the window and the library: the item on show taken as a save would write it, and a stored
// item put into the window, never into the game.

// A value on show that does not convert: nothing is taken.
struct UnconvertedField {
  const ItemField& field;
  std::string problem;
};

// The item on show with the values of its fields as the window shows them, converted as a save
// converts them, stamped `storedAt`. Throws UnconvertedField at the first value that does not convert.
StoredItem ItemOnShow(const FormControls& form, const ItemState& state, std::string storedAt);

enum class ApplyScope { WholeItem, AttrsOnly };

// The parts of an item that an apply fills, as its notice names them.
enum class ItemPart { Colour, BaseStats, Attrs, Arrows, Count };

struct ApplyOutcome {
  int filled = 0;  // fields filled from the file
  int left = 0;    // fields both items have that the file lacks, left as they were
  std::array<bool, int(ItemPart::Count)> parts{};
};

// Which fields an apply may fill: the item on show must have the field, and so must the stored item;
// arrow fields only while the arrow frame is open; with AttrsOnly, the attributes alone.
bool Fillable(const FormControls& form, const ItemState& state, const StoredItem& item,
              const ItemField& field, ApplyScope scope);

// Fills the window with the stored item's values of every fillable field that the file holds, drawing
// held; the kind and the weapon class on show stay.
ApplyOutcome ApplyToShown(FormControls& form, ItemState& state, const StoredItem& item, ApplyScope scope);
