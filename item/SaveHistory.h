#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/GameMemory.h"
#include "item/Item.h"
#include "item/RecordBlock.h"

// One save that changed the game, with everything needed to take it back: the record as the save found
// it, and what the save has left in each field of the item.
struct SavedItem {
  GameAddress itemBase;
  RecordBlock found;
  // The save's own value in each field it changed and did not put back, the found one elsewhere.
  Item left;

  // A field's value as the save found it.
  std::int32_t Found(const ItemField& field) const { return found.Long(*FieldOffset(field, left.Shape())); }
  // The fields that the save has left changed.
  std::vector<ItemField> Changed() const {
    std::vector<ItemField> changed;
    for (const ItemField& field : ItemFields())
      if (left[field] && *left[field] != Found(field)) changed.push_back(field);
    return changed;
  }
};

// The saves of the run into the game attached to, oldest first, for taking them back newest first.
class SaveHistory {
 public:
  void Push(SavedItem save) { saves_.push_back(std::move(save)); }
  bool Empty() const { return saves_.empty(); }
  // Only while not Empty.
  const SavedItem& Newest() const { return saves_.back(); }
  SavedItem& Newest() { return saves_.back(); }
  void DropNewest() { saves_.pop_back(); }
  void Clear() { saves_.clear(); }

 private:
  std::vector<SavedItem> saves_;
};
