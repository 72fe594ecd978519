/*
 * Keeps each item's bytes in a separate slot of address space, so that one record can be freed or
 * moved while the others stay readable where they are. After the constructor has copied the bytes
 * in, a null memory pointer marks a released record. Release, Swap and Move test for it through
 * Live before they touch memory.
 */
#include "standin/ItemRecords.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Wine keeps memory released in its low reserved area mapped without access, and other processes still
// read it; higher up a release truly unmaps. Addresses only grow, so a released one is never reused.
constexpr std::uintptr_t FirstRecordAddress = 0x50000000;
constexpr std::uintptr_t LastRecordAddress = 0x70000000;
constexpr std::uintptr_t AllocationGranularity = 0x10000;

std::uint8_t* Allocate() {
  // Kept between calls, so the search goes on behind the last slot taken: if both are free, the
  // first two records lie at 0x50000000 and 0x50010000. An address already in use is stepped over.
  static std::uintptr_t next = FirstRecordAddress;
  for (; next < LastRecordAddress; next += AllocationGranularity) {
    void* memory = VirtualAlloc(reinterpret_cast<void*>(next), StandinRecordSize, MEM_RESERVE | MEM_COMMIT,
                                PAGE_READWRITE);
    if (memory) {
      next += AllocationGranularity;
      return static_cast<std::uint8_t*>(memory);
    }
  }
  return nullptr;
}

}  // namespace

ItemRecords::ItemRecords(const std::vector<ScenarioItem>& items) {
  for (const ScenarioItem& item : items) {
    std::uint8_t* memory = Allocate();
    if (!memory) throw std::bad_alloc();
    std::memcpy(memory, item.bytes.data(), StandinRecordSize);
    records_.push_back({item.name, memory});
  }
}

ItemRecords::~ItemRecords() {
  for (Record& record : records_) {
    if (record.memory) VirtualFree(record.memory, 0, MEM_RELEASE);
  }
}

bool ItemRecords::Live(int index) const { return index >= 0 && index < Count() && records_[index].memory; }

std::uint32_t ItemRecords::Address(int index) const {
  return std::uint32_t(reinterpret_cast<std::uintptr_t>(records_[index].memory));
}

int ItemRecords::Find(std::uint32_t address) const {
  for (int i = 0; i < Count(); ++i) {
    // A released record's address reads as 0, so without Live a search for 0 would match it.
    if (Live(i) && Address(i) == address) return i;
  }
  return -1;
}

bool ItemRecords::Release(int index) {
  if (!Live(index)) return false;
  VirtualFree(records_[index].memory, 0, MEM_RELEASE);
  records_[index].memory = nullptr;
  return true;
}

bool ItemRecords::Swap(int first, int second) {
  // swap_ranges needs ranges that do not overlap, so a record is not swapped with itself.
  if (!Live(first) || !Live(second) || first == second) return false;
  std::swap_ranges(records_[first].memory, records_[first].memory + StandinRecordSize,
                   records_[second].memory);
  return true;
}

std::uint32_t ItemRecords::Move(int index) {
  if (!Live(index)) return 0;
  // The new memory is obtained before the old is given up, so a failure leaves the record where it
  // was.
  std::uint8_t* memory = Allocate();
  if (!memory) return 0;
  std::memcpy(memory, records_[index].memory, StandinRecordSize);
  VirtualFree(records_[index].memory, 0, MEM_RELEASE);
  records_[index].memory = memory;
  return Address(index);
}
