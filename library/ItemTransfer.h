#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "item/Item.h"
#include "item/ItemState.h"
#include "item/ItemWindow.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// Between the window and the items kept outside the game: the item on show taken as a save would write
// it, and a kept item put into the window, never into the game.

// The first value of the item on show that an item file cannot give back: one that does not convert, or
// a list value that the list has no entry for (a read shows such a value as it is, but no file may put
// one into the window). Nothing when every value can be kept.
std::optional<ValueFault> UnkeepableValue(const ShownItem& shown);

enum class ApplyScope { WholeItem, AttrsOnly };

struct ApplyOutcome {
  int filled = 0;  // fields filled from the kept item
  int left = 0;    // fields both items have that the kept item lacks, left as they were
  std::array<bool, ItemPartCount> parts{};  // the parts of the item filled
};

// Which fields an apply may fill: the item on show must have the field, and so must the kept item; with
// AttrsOnly, the attributes alone.
bool Fillable(const ItemState& state, const Item& kept, const ItemField& field, ApplyScope scope);

// Fills the window with the kept item's values of every fillable field that it holds, drawing held; the
// kind and the weapon class on show stay.
ApplyOutcome ApplyToShown(FormControls& form, ItemState& state, const Item& kept, ApplyScope scope);

// Puts the kept item called `name` into the window as an apply does, after the checks of its scope; the
// notice that tells what was filled and what was left, to be shown where the player then is. Nothing,
// after saying why, when nothing was filled.
std::optional<std::string> ApplyKept(FormControls& form, ItemState& state, Dialogs& dialogs, const Item& kept,
                                     std::string_view name, ApplyScope scope);
