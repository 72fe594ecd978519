#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameMemory.h"
#include "item/SaveHistory.h"

// The bytes of an item record from its kind up to the last field of a save, read in one transfer: what
// a save or its undo checks and keeps comes from one moment of the game.
class RecordBlock {
 public:
  // One past the last byte of the fields.
  static std::int32_t EndOf(const std::vector<FieldChange>& fields);
  // Nothing when the record cannot be read.
  static std::optional<RecordBlock> Read(GameMemory& memory, GameAddress itemBase, std::int32_t endOffset);

  // The 4-byte field at a record offset inside the block.
  std::int32_t Long(std::int32_t offset) const;
  // Whether the record holds an item of this kind and, for a weapon, one that is ranged or not as asked.
  bool Holds(std::int32_t kind, bool ranged) const;

 private:
  explicit RecordBlock(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<std::uint8_t> bytes_;
};

// Which value of each field a pass writes: a save writes `after`, its undo `before`. Should a write
// fail, the fields already written get the other value back.
enum class WriteDirection { Save, Undo };

struct WriteOutcome {
  const FieldChange* failed = nullptr;  // the field whose write failed; nullptr when all went through
  int notPutBack = 0;                   // fields written before it that could not be put back
};

// Writes the fields in order, one WriteLong each. At the first write that fails, puts back the fields
// already written, newest first.
WriteOutcome WriteFields(GameMemory& memory, const std::vector<const FieldChange*>& fields,
                         WriteDirection direction);

// The message of a pass that stopped at a failed write: the field, what went wrong, and either
// `keptText` (every field put back) or how many fields could not be.
std::string FailedWriteMessage(const WriteOutcome& outcome, std::string_view keptText);
