#pragma once

#include <cstdint>
#include <optional>

#include "item/ItemFields.h"
#include "item/ItemRecord.h"

// An item as the editor holds it: read from the game, shown by the window and given back by it, saved
// and taken back, kept in the library and shared as text. Its kind and weapon class give its shape,
// which says which fields such an item has; it holds a value for each of them, or, as an item file may,
// for some of them only.
struct Item {
  std::int32_t kind = Weapon;
  std::int32_t weaponClass = 0;  // weapons only; 0 for the others
  FieldValues values{};          // nothing for a field the item does not hold

  ItemShape Shape() const { return ShapeOf(kind, weaponClass); }
  std::optional<std::int32_t>& operator[](const ItemField& field) { return values[field.id]; }
  const std::optional<std::int32_t>& operator[](const ItemField& field) const { return values[field.id]; }
  bool operator==(const Item&) const = default;
};
