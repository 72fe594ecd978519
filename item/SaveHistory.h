#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/GameMemory.h"

// One field of the record that a save writes: what the game held just before and what the save put in.
struct FieldChange {
  std::string name;  // as the messages name it: 攻击:, 属性“攻击力”:
  std::int32_t offset;
  GameAddress address;
  std::int32_t before;
  std::int32_t after;
  // Attribute values tell the item apart from another one that the game has put in the same record.
  bool attribute;

  bool Changed() const { return before != after; }
};

// One save that went through, with everything needed to take it back.
struct SavedItem {
  GameAddress itemBase;
  std::int32_t kind;
  bool ranged;  // a weapon of a class that shoots arrows
  std::vector<FieldChange> fields;
};

// The saves of the run into the game attached to, oldest first, for taking them back newest first.
class SaveHistory {
 public:
  void Push(SavedItem save) { saves_.push_back(std::move(save)); }
  bool Empty() const { return saves_.empty(); }
  std::size_t Size() const { return saves_.size(); }
  // Only while not Empty.
  const SavedItem& Newest() const { return saves_.back(); }
  void DropNewest() { saves_.pop_back(); }
  void Clear() { saves_.clear(); }

 private:
  std::vector<SavedItem> saves_;
};
