#include "item/ItemWriting.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/RunTimeError.h"
#include "item/FieldNames.h"
#include "item/FieldWrites.h"
#include "item/ItemFields.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "item/NextFocus.h"

namespace {

// A value of the window that does not convert, or a field whose address would leave the signed 32-bit
// range: the save stops before its first transfer and names the field.
struct Unconverted {
  const ItemField& field;
  RunTimeError error;
};

// What the save writes for the item on show, in the order of the fields, each with its address and the
// value to write: the colour; for weapons and armour the base stats; for the kinds with attributes the
// attributes and, for a ranged weapon, the arrow fields.
std::vector<FieldChange> PlanSave(const FormControls& form, const ItemState& state) {
  std::vector<FieldChange> plan;
  for (const ItemField& field : ItemFields()) {
    const auto offset = FieldOffset(field, state.shown);
    if (!offset) continue;
    try {
      const GameAddress address = FieldAddress(state.ItemBase, *offset);
      plan.push_back({field, *offset, address, 0, ValueOnShow(form, state, field)});
    } catch (const RunTimeError& error) {
      throw Unconverted{field, error};
    }
  }
  return plan;
}

// The fields of the plan that the save changes, as the save leaves them in the game.
std::vector<FieldChange> ChangedFields(const std::vector<FieldChange>& plan) {
  std::vector<FieldChange> changed;
  for (const FieldChange& field : plan)
    if (field.Changed()) changed.push_back(field);
  return changed;
}

// The fields that a save stopped part-way has left changed: those it wrote and could not put back.
std::vector<FieldChange> LeftChanged(const std::vector<FieldChange>& plan, const WriteOutcome& outcome) {
  std::vector<FieldChange> changed;
  for (const FieldChange& field : plan)
    if (field.Changed() &&
        std::find(outcome.notPutBack.begin(), outcome.notPutBack.end(), &field) != outcome.notPutBack.end())
      changed.push_back(field);
  return changed;
}

// A save that changed nothing has nothing to take back; one that stopped with fields it could not put
// back is listed with exactly those, so that they can still be taken back.
void Keep(GameSession& game, const RecordBlock& found, std::vector<FieldChange> changed) {
  if (changed.empty()) return;
  game.history.Push({game.state.ItemBase, game.state.shown, found, std::move(changed)});
}

}  // namespace

void CmdSave_Click(GameSession& game, FormControls& form, Dialogs& dialogs) {
  ItemState& state = game.state;
  NextFocus next(form);
  std::vector<FieldChange> plan;
  try {
    plan = PlanSave(form, state);
  } catch (const Unconverted& stop) {
    dialogs.MsgBox(FieldMessage(FieldName(stop.field), stop.error.what()), MessageStyle::Error);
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
  if (!found->Holds(state.shown)) {
    dialogs.MsgBox(ItemChangedText, MessageStyle::Error);
    return;
  }
  std::vector<const FieldChange*> order;
  order.reserve(plan.size());
  for (FieldChange& field : plan) {
    field.before = found->Long(field.offset);
    order.push_back(&field);
  }
  const WriteOutcome outcome = WriteFields(game.memory, order, WriteDirection::Save);
  if (outcome.failed) {
    Keep(game, *found, LeftChanged(plan, outcome));
    if (!DetachEndedGame(game, form, dialogs, AppTitle))
      dialogs.MsgBox(FailedWriteMessage(outcome, SaveKeptText), MessageStyle::Error);
    return;
  }
  Keep(game, *found, ChangedFields(plan));
  // What the window shows is now what the game holds: none of it is an edit any more.
  for (const FieldChange& field : plan) state.asRead[field.field.id] = field.after;
  // Kinds without attributes take only their colour, which can be taken back like any save.
  if (!AttrStart(state.shown.kind)) {
    dialogs.MsgBox(RefusedKindText, MessageStyle::Information);
    return;
  }
  dialogs.MsgBox(SavedText, MessageStyle::Information, SavedTitle);
  ShowItemClosed(form);
}

void ShowItemClosed(FormControls& form) {
  DrawingHold hold(form);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
  // With the same release, so that the focus leaving "保存(&S)" never stops on another control on its way.
  form.SetFocus(Control::CmdRead);
}
