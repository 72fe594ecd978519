#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/GameMemory.h"
#include "item/ItemFields.h"
#include "item/RecordBlock.h"

// One field of the record that a save writes: what the game held just before and what the save put in.
struct FieldChange {
  ItemField field;
  std::int32_t offset;
  GameAddress address;
  std::int32_t before;
  std::int32_t after;

  bool Changed() const { return before != after; }
};

// One save that changed the game, with everything needed to take it back: the record as the save found
// it, and the fields that the save has left changed in it.
struct SavedItem {
  GameAddress itemBase;
  ItemShape shape;
  RecordBlock found;
  std::vector<FieldChange> fields;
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
