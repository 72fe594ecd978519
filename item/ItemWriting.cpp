#include "item/ItemWriting.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/RunTimeError.h"
#include "item/FieldNames.h"
#include "item/FieldWrites.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "item/ItemWindow.h"
#include "item/NextFocus.h"

namespace {

// A field whose address would leave the signed 32-bit range: the save stops before its first transfer
// and names the field.
struct AddressOverflow {
  ItemField field;
  RunTimeError error;
};

// What the save writes, in the order of the fields: each field of the item on show with its address
// and its value; what to put back comes from the record as the save finds it.
std::vector<FieldWrite> PlanSave(const Item& item, GameAddress itemBase) {
  const ItemShape shape = item.Shape();
  std::vector<FieldWrite> writes;
  for (const ItemField& field : ItemFields()) {
    const auto offset = FieldOffset(field, shape);
    if (!offset) continue;
    try {
      writes.push_back({field, FieldAddress(itemBase, *offset), *item[field], 0});
    } catch (const RunTimeError& error) {
      throw AddressOverflow{field, error};
    }
  }
  return writes;
}

// A save that changed nothing has nothing to take back; one that stopped with fields it could not put
// back is listed with exactly those, so that they can still be taken back.
void Keep(GameSession& game, SavedItem save) {
  if (!save.Changed().empty()) game.history.Push(std::move(save));
}

}  // namespace

void CmdSave_Click(GameSession& game, FormControls& form, Dialogs& dialogs) {
  ItemState& state = game.state;
  NextFocus next(form);
  const ShownItem shown = TakeItem(form, state);
  if (!shown.faults.empty()) {
    const ValueFault& first = shown.faults.front();
    dialogs.MsgBox(FieldMessage(first.field, first.problem), MessageStyle::Error);
    next.ToField(first.field);
    return;
  }
  std::vector<FieldWrite> writes;
  try {
    writes = PlanSave(shown.item, state.ItemBase);
  } catch (const AddressOverflow& stop) {
    dialogs.MsgBox(FieldMessage(stop.field, stop.error.what()), MessageStyle::Error);
    next.ToField(stop.field);
    return;
  }
  // The game may have put another item into the record since the read, whose fields lie elsewhere. One
  // read before the first write checks the kind and keeps the record as it is now.
  const auto found = RecordBlock::Read(game.memory, state.ItemBase);
  if (!found) {
    if (!DetachEndedGame(game, form, dialogs, AppTitle))
      dialogs.MsgBox(RecordUnreadText, MessageStyle::Error);
    return;
  }
  const ItemShape shape = shown.item.Shape();
  if (found->Shape() != shape) {
    dialogs.MsgBox(ItemChangedText, MessageStyle::Error);
    return;
  }
  for (FieldWrite& write : writes) write.putBack = found->Long(*FieldOffset(write.field, shape));
  SavedItem save{state.ItemBase, *found, found->ItemHeld()};
  const WriteOutcome outcome = WriteFields(game.memory, writes);
  if (outcome.failed) {
    for (const ItemField& field : outcome.notPutBack) save.left[field] = shown.item[field];
    Keep(game, std::move(save));
    if (!DetachEndedGame(game, form, dialogs, AppTitle))
      dialogs.MsgBox(FailedWriteMessage(outcome, SaveKeptText), MessageStyle::Error);
    return;
  }
  save.left.values = shown.item.values;
  Keep(game, std::move(save));
  // What the window shows is now what the game holds: none of it is an edit any more.
  state.asRead = shown.item;
  // Kinds without attributes take only their colour, which can be taken back like any save.
  if (!shown.item.Shape().Has(ItemPart::Attrs)) {
    dialogs.MsgBox(RefusedKindText, MessageStyle::Information);
    return;
  }
  dialogs.MsgBox(SavedText, MessageStyle::Information, SavedTitle);
  ShowItemClosed(form, state);
}
