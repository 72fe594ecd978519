/*
 * Writes a batch of fields to the game, undoing the batch when one write fails, and words the
 * message for that failure.
 */
#include "item/FieldWrites.h"

#include "base/MessageText.h"
#include "item/FieldNames.h"
#include "item/ItemMessages.h"

WriteOutcome WriteFields(GameMemory& memory, const std::vector<FieldWrite>& writes) {
  for (std::size_t done = 0; done < writes.size(); ++done) {
    if (memory.WriteLong(writes[done].address, writes[done].value)) continue;
    WriteOutcome outcome{writes[done].field, {}};
    // If index 2 fails, this puts back 1, then 0; the failed field itself is not written again.
    while (done-- > 0)
      if (!memory.WriteLong(writes[done].address, writes[done].putBack))
        outcome.notPutBack.push_back(writes[done].field);
    return outcome;
  }
  return {};
}

// Call only when outcome.failed holds a field.
std::string FailedWriteMessage(const WriteOutcome& outcome, std::string_view keptText) {
  const std::string what = outcome.notPutBack.empty()
                               ? std::string(keptText)
                               : FillIn(PartlyPutBackText, {std::to_string(outcome.notPutBack.size())});
  return FieldMessage(*outcome.failed, std::string(WriteFailedText) + what);
}
