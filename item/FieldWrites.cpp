#include "item/FieldWrites.h"

#include "base/MessageText.h"
#include "item/FieldNames.h"
#include "item/ItemFields.h"
#include "item/ItemMessages.h"

WriteOutcome WriteFields(GameMemory& memory, const std::vector<const FieldChange*>& fields,
                         WriteDirection direction) {
  const auto value = [&](const FieldChange& field, bool forward) {
    return (direction == WriteDirection::Save) == forward ? field.after : field.before;
  };
  for (std::size_t done = 0; done < fields.size(); ++done) {
    if (memory.WriteLong(fields[done]->address, value(*fields[done], true))) continue;
    WriteOutcome outcome{fields[done], {}};
    while (done-- > 0)
      if (!memory.WriteLong(fields[done]->address, value(*fields[done], false)))
        outcome.notPutBack.push_back(fields[done]);
    return outcome;
  }
  return {};
}

std::string FailedWriteMessage(const WriteOutcome& outcome, std::string_view keptText) {
  const std::string what = outcome.notPutBack.empty()
                               ? std::string(keptText)
                               : FillIn(PartlyPutBackText, {std::to_string(outcome.notPutBack.size())});
  return FieldMessage(FieldName(outcome.failed->field), std::string(WriteFailedText) + what);
}
