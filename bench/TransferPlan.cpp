/*
 * Builds the transfers that a read, a save and an undo of a ranged weapon should make, and
 * compares them with what a TransferLog recorded. Addresses come from the record's layout
 * constants, and the order of the entries is part of each plan. TransferLog sits between the
 * handlers and another GameMemory, whose results it hands back unchanged.
 */
#include "bench/TransferPlan.h"

#include "game/Hook.h"
#include "item/ItemRecord.h"

namespace {

// The record's layout written out on its own, apart from the editor's description of the fields, so that
// the baseline does exactly the transfers the record asks for.
constexpr std::int64_t BaseStatFieldOffset(int slot) {
  return BaseStatOffset + std::int64_t{BaseStatStride} * slot;
}
constexpr std::int64_t AttrFieldOffset(std::int32_t attrStart, int index) {
  return attrStart + std::int64_t{AttrStride} * index;
}

std::vector<std::int64_t> BaseStatOffsets() {
  std::vector<std::int64_t> offsets;
  for (int slot = 0; slot < BaseStatCount; ++slot) offsets.push_back(BaseStatFieldOffset(slot));
  return offsets;
}

std::vector<std::int64_t> WeaponAttrOffsets() {
  std::vector<std::int64_t> offsets;
  for (int index = 0; index < AttrCount; ++index) offsets.push_back(AttrFieldOffset(WeaponAttrStart, index));
  return offsets;
}

// Reads and writes both go through this order, and FollowsPlan compares position by position, so
// reordering it changes all three plans.
constexpr std::int64_t ArrowOffsets[] = {ArrowHeadOffset, ArrowPatternOffset, ArrowSpeedOffset,
                                         ArrowPierceOffset};

}  // namespace

std::vector<GameAddress> RangedWeaponReads(GameAddress itemPointer) {
  const GameAddress itemBase = AddressSum(itemPointer, ItemBaseOffset);
  const auto field = [&](std::int64_t offset) { return FieldAddress(itemBase, offset); };
  // ItemPtrSlot is an address of its own, while the other entries are offsets from itemBase. With
  // 23 stats and 47 attributes the list has 2 + 23 + 47 + 1 + 4 + 1 = 78 reads.
  std::vector<GameAddress> reads = {ItemPtrSlot, field(ItemKindOffset)};
  for (std::int64_t offset : BaseStatOffsets()) reads.push_back(field(offset));
  for (std::int64_t offset : WeaponAttrOffsets()) reads.push_back(field(offset));
  reads.push_back(field(WeaponClassOffset));
  for (std::int64_t offset : ArrowOffsets) reads.push_back(field(offset));
  reads.push_back(field(ColorIndexOffset));
  return reads;
}

namespace {

// From the kind to the end of the last weapon attribute, the field furthest into the record.
Transfer WeaponBlockRead(GameAddress itemBase) {
  // One past the last attribute's final byte: with 47 attributes, WeaponAttrStart + 46 *
  // AttrStride + 4. A field placed beyond it would fall outside the block.
  const std::int64_t end = AttrFieldOffset(WeaponAttrStart, AttrCount - 1) + sizeof(std::int32_t);
  return {Transfer::Read, FieldAddress(itemBase, ItemKindOffset), 0, std::uint32_t(end - ItemKindOffset)};
}

void AddRangedWeaponWrites(std::vector<Transfer>& transfers, GameAddress itemBase) {
  const auto write = [&](std::int64_t offset) {
    transfers.push_back({Transfer::Write, FieldAddress(itemBase, offset), 0});
  };
  // The colour is written first although it is read last. The slot, the kind and the weapon class
  // are read but not written, which leaves 78 - 3 = 75 writes.
  write(ColorIndexOffset);
  for (std::int64_t offset : BaseStatOffsets()) write(offset);
  for (std::int64_t offset : WeaponAttrOffsets()) write(offset);
  for (std::int64_t offset : ArrowOffsets) write(offset);
}

}  // namespace

std::vector<Transfer> RangedWeaponSave(GameAddress itemPointer) {
  const GameAddress itemBase = AddressSum(itemPointer, ItemBaseOffset);
  std::vector<Transfer> save = {WeaponBlockRead(itemBase)};
  AddRangedWeaponWrites(save, itemBase);
  return save;
}

std::vector<Transfer> RangedWeaponUndo(GameAddress itemPointer) {
  const GameAddress itemBase = AddressSum(itemPointer, ItemBaseOffset);
  // Two equal block reads come before the first write, so the plan has 2 + 75 = 77 entries against
  // the 76 of a save.
  std::vector<Transfer> undo = {WeaponBlockRead(itemBase), WeaponBlockRead(itemBase)};
  AddRangedWeaponWrites(undo, itemBase);
  return undo;
}

bool FollowsPlan(const std::vector<Transfer>& log, const std::vector<Transfer>& plan) {
  // Also keeps plan[i] in range below. Values are not compared, since the plans leave them 0.
  if (log.size() != plan.size()) return false;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].direction != plan[i].direction || log[i].address != plan[i].address ||
        log[i].size != plan[i].size)
      return false;
  return true;
}

bool FollowsPlan(const std::vector<Transfer>& log, const std::vector<GameAddress>& reads) {
  // Each address becomes a read of the default 4 bytes, so a block or single-byte read at the same
  // address does not match.
  std::vector<Transfer> plan;
  for (GameAddress address : reads) plan.push_back({Transfer::Read, address, 0});
  return FollowsPlan(log, plan);
}

bool TransferLog::ReadLong(GameAddress address, std::int32_t& destination) {
  // Logged after the call, because only then can destination hold the value read. A failed read is
  // logged too, with whatever destination contains.
  const bool done = memory_.ReadLong(address, destination);
  transfers.push_back({Transfer::Read, address, destination});
  return done;
}

bool TransferLog::ReadByte(GameAddress address, std::uint8_t& destination) {
  const bool done = memory_.ReadByte(address, destination);
  transfers.push_back({Transfer::Read, address, destination, 1});
  return done;
}

bool TransferLog::ReadBytes(GameAddress address, std::span<std::uint8_t> destination) {
  const bool done = memory_.ReadBytes(address, destination);
  // The block's contents are not kept, only its address and length.
  transfers.push_back({Transfer::Read, address, 0, std::uint32_t(destination.size())});
  return done;
}

bool TransferLog::WriteLong(GameAddress address, std::int32_t value) {
  // The value is known beforehand, so the entry is made first and stays in the log even if the
  // write fails.
  transfers.push_back({Transfer::Write, address, value});
  return memory_.WriteLong(address, value);
}

bool TransferLog::WriteByte(GameAddress address, std::int32_t value) {
  transfers.push_back({Transfer::Write, address, value});
  return memory_.WriteByte(address, value);
}

CodeByteWrite TransferLog::WriteCodeByte(GameAddress address, std::int32_t value) {
  transfers.push_back({Transfer::Write, address, value});
  return memory_.WriteCodeByte(address, value);
}
