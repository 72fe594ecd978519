#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameMemory.h"
#include "item/ItemFields.h"

// One field that a pass writes: a save its values, an undo the values from before the save.
struct FieldWrite {
  ItemField field;
  GameAddress address;
  std::int32_t value;    // what the pass writes
  std::int32_t putBack;  // what the field gets back should a later write of the pass fail
};

struct WriteOutcome {
  std::optional<ItemField> failed;  // the field whose write failed; nothing when all went through
  // Fields written before it that could not be put back: they keep the value the pass wrote.
  std::vector<ItemField> notPutBack;
};

// Writes the fields in order, one WriteLong each. At the first write that fails, puts back the fields
// already written, newest first.
WriteOutcome WriteFields(GameMemory& memory, const std::vector<FieldWrite>& writes);

// The message of a pass that stopped at a failed write: the field, what went wrong, and either
// `keptText` (every field put back) or how many fields could not be.
std::string FailedWriteMessage(const WriteOutcome& outcome, std::string_view keptText);
