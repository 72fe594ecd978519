#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameMemory.h"
#include "item/SaveHistory.h"

// Which value of each field a pass writes: a save writes `after`, its undo `before`. Should a write
// fail, the fields already written get the other value back.
enum class WriteDirection { Save, Undo };

struct WriteOutcome {
  const FieldChange* failed = nullptr;  // the field whose write failed; nullptr when all went through
  // Fields written before it that could not be put back: they keep the value the pass wrote.
  std::vector<const FieldChange*> notPutBack;
};

// Writes the fields in order, one WriteLong each. At the first write that fails, puts back the fields
// already written, newest first.
WriteOutcome WriteFields(GameMemory& memory, const std::vector<const FieldChange*>& fields,
                         WriteDirection direction);

// The message of a pass that stopped at a failed write: the field, what went wrong, and either
// `keptText` (every field put back) or how many fields could not be.
std::string FailedWriteMessage(const WriteOutcome& outcome, std::string_view keptText);
