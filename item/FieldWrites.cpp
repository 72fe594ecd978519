#include "item/FieldWrites.h"

#include <algorithm>

#include "item/FieldNames.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "item/MessageText.h"

// The block always reaches past the weapon class, which with the kind tells the item apart.
std::int32_t RecordBlock::EndOf(const std::vector<FieldChange>& fields) {
  std::int32_t end = WeaponClassOffset + 4;
  for (const FieldChange& field : fields) end = std::max(end, field.offset + 4);
  return end;
}

std::optional<RecordBlock> RecordBlock::Read(GameMemory& memory, GameAddress itemBase,
                                             std::int32_t endOffset) {
  std::vector<std::uint8_t> bytes(endOffset - ItemKindOffset);
  if (!memory.ReadBytes(FieldAddress(itemBase, ItemKindOffset), bytes)) return std::nullopt;
  return RecordBlock(std::move(bytes));
}

std::int32_t RecordBlock::Long(std::int32_t offset) const {
  const std::size_t at = offset - ItemKindOffset;
  return std::int32_t(std::uint32_t(bytes_[at]) | std::uint32_t(bytes_[at + 1]) << 8 |
                      std::uint32_t(bytes_[at + 2]) << 16 | std::uint32_t(bytes_[at + 3]) << 24);
}

bool RecordBlock::Holds(std::int32_t kind, bool ranged) const {
  const std::int32_t heldKind = Long(ItemKindOffset);
  return heldKind == kind && (kind != Weapon || IsRanged(Long(WeaponClassOffset)) == ranged);
}

WriteOutcome WriteFields(GameMemory& memory, const std::vector<const FieldChange*>& fields,
                         WriteDirection direction) {
  const auto value = [&](const FieldChange& field, bool forward) {
    return (direction == WriteDirection::Save) == forward ? field.after : field.before;
  };
  for (std::size_t done = 0; done < fields.size(); ++done) {
    if (memory.WriteLong(fields[done]->address, value(*fields[done], true))) continue;
    WriteOutcome outcome{fields[done]};
    while (done-- > 0)
      if (!memory.WriteLong(fields[done]->address, value(*fields[done], false))) ++outcome.notPutBack;
    return outcome;
  }
  return {};
}

std::string FailedWriteMessage(const WriteOutcome& outcome, std::string_view keptText) {
  const std::string what = outcome.notPutBack == 0
                               ? std::string(keptText)
                               : FillIn(PartlyPutBackText, {std::to_string(outcome.notPutBack)});
  return FieldMessage(outcome.failed->name, std::string(WriteFailedText) + what);
}
