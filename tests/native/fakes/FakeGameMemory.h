#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "game/GameMemory.h"

// A game address space of mapped ranges that records every transfer in order. Failures are injected
// per address: unmapped bytes fail reads and writes, `failReads` fails the reads that start there (and
// the block reads that cover it), `refusePlainWrites` fails WriteByte and WriteLong there but lets
// WriteCodeByte through, `failWrites` fails every write there, `failRewrites` every write there once one
// has gone through, and `keepProtection` lets WriteCodeByte write there but not give the page its
// protection back; `writesLeft` lets that many more writes through and fails every one after, as when
// the record's memory goes away half way; once `ended`, as after the end of the game's process, every
// transfer fails. `onTransfer` sees each transfer as it is logged.
class FakeGameMemory : public GameMemory {
 public:
  enum class Op { ReadLong, ReadByte, ReadBytes, WriteLong, WriteByte, WriteCodeByte };
  struct Transfer {
    Op op;
    std::uint32_t address;
    std::int32_t value;  // the value read (as left in the destination) or written; 0 for a block
    bool ok;
    std::uint32_t size = 4;  // the bytes a block read asked for
  };

  // Maps size zero bytes at address.
  void Map(std::uint32_t address, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i) bytes_[address + i] = 0;
  }
  void Unmap(std::uint32_t address, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i) bytes_.erase(address + i);
  }
  void Poke(std::uint32_t address, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes_[address + i] = std::uint8_t(std::uint32_t(value) >> (8 * i));
  }
  std::int32_t Peek(std::uint32_t address) const {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(bytes_.at(address + i)) << (8 * i);
    return std::int32_t(value);
  }
  std::uint8_t PeekByte(std::uint32_t address) const { return bytes_.at(address); }
  bool Mapped(std::uint32_t address, std::uint32_t size) const {
    for (std::uint32_t i = 0; i < size; ++i)
      if (!bytes_.count(address + i)) return false;
    return true;
  }

  bool ReadLong(GameAddress address, std::int32_t& destination) override {
    const std::uint32_t at = std::uint32_t(address);
    const bool ok = !ended && Mapped(at, 4) && !failReads.count(at);
    if (ok) destination = Peek(at);
    Log({Op::ReadLong, at, destination, ok});
    return ok;
  }
  bool ReadByte(GameAddress address, std::uint8_t& destination) override {
    const std::uint32_t at = std::uint32_t(address);
    const bool ok = !ended && Mapped(at, 1) && !failReads.count(at);
    if (ok) destination = bytes_.at(at);
    Log({Op::ReadByte, at, destination, ok});
    return ok;
  }
  bool ReadBytes(GameAddress address, std::span<std::uint8_t> destination) override {
    const std::uint32_t at = std::uint32_t(address);
    const std::uint32_t size = std::uint32_t(destination.size());
    bool ok = !ended && Mapped(at, size);
    for (std::uint32_t failing : failReads) ok = ok && (failing < at || failing - at >= size);
    if (ok)
      for (std::uint32_t i = 0; i < size; ++i) destination[i] = bytes_.at(at + i);
    Log({Op::ReadBytes, at, 0, ok, size});
    return ok;
  }
  bool WriteLong(GameAddress address, std::int32_t value) override {
    return Write(Op::WriteLong, std::uint32_t(address), value, 4);
  }
  bool WriteByte(GameAddress address, std::int32_t value) override {
    return Write(Op::WriteByte, std::uint32_t(address), value, 1);
  }
  CodeByteWrite WriteCodeByte(GameAddress address, std::int32_t value) override {
    const std::uint32_t at = std::uint32_t(address);
    return {Write(Op::WriteCodeByte, at, value, 1), !keepProtection.count(at)};
  }

  // The transfers of one kind, in order.
  std::vector<Transfer> Of(Op op) const {
    std::vector<Transfer> found;
    for (const Transfer& t : log)
      if (t.op == op) found.push_back(t);
    return found;
  }

  std::set<std::uint32_t> failReads;
  std::set<std::uint32_t> failWrites;
  std::set<std::uint32_t> refusePlainWrites;
  std::set<std::uint32_t> failRewrites;
  std::set<std::uint32_t> keepProtection;
  std::optional<int> writesLeft;
  bool ended = false;
  std::vector<Transfer> log;
  std::function<void(const Transfer&)> onTransfer;

 private:
  void Log(const Transfer& transfer) {
    log.push_back(transfer);
    if (onTransfer) onTransfer(transfer);
  }

  bool Write(Op op, std::uint32_t at, std::int32_t value, std::uint32_t size) {
    bool ok = !ended && Mapped(at, size) && !failWrites.count(at);
    if (op != Op::WriteCodeByte && refusePlainWrites.count(at)) ok = false;
    if (failRewrites.count(at) && written_.count(at)) ok = false;
    if (writesLeft && *writesLeft == 0) ok = false;
    if (writesLeft && ok) --*writesLeft;
    if (ok) {
      for (std::uint32_t i = 0; i < size; ++i) bytes_[at + i] = std::uint8_t(std::uint32_t(value) >> (8 * i));
      written_.insert(at);
    }
    Log({op, at, value, ok});
    return ok;
  }

  std::map<std::uint32_t, std::uint8_t> bytes_;
  std::set<std::uint32_t> written_;  // where a write has gone through
};
