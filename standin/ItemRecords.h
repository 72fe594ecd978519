#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/Scenario.h"

// The game's item records, each in memory of its own, so that releasing one leaves its address unmapped.
class ItemRecords {
 public:
  explicit ItemRecords(const std::vector<ScenarioItem>& items);  // throws std::bad_alloc
  ~ItemRecords();
  ItemRecords(const ItemRecords&) = delete;
  ItemRecords& operator=(const ItemRecords&) = delete;

  int Count() const { return int(records_.size()); }
  bool Live(int index) const;  // false for a released record and for a position past the end
  const std::string& Name(int index) const { return records_[index].name; }
  const std::uint8_t* Bytes(int index) const { return records_[index].memory; }  // nullptr once released
  std::uint32_t Address(int index) const;                                        // 0 once released
  // The position of the record at address, or -1.
  int Find(std::uint32_t address) const;

  bool Release(int index);
  // Exchanges the bytes of two live records, as the game does when the player moves items about: each
  // address then holds the other item. The names stay with their places in the list.
  bool Swap(int first, int second);
  // Copies the record to new memory, then releases the old; the new address, or 0 when it cannot.
  std::uint32_t Move(int index);

 private:
  struct Record {
    std::string name;
    std::uint8_t* memory;
  };
  std::vector<Record> records_;
};
