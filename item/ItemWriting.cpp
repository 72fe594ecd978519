#include "item/ItemWriting.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/RunTimeError.h"
#include "game/TextToLong.h"
#include "item/AttrEntry.h"
#include "item/ChoiceValue.h"
#include "item/FieldNames.h"
#include "item/FieldWrites.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"

namespace {

// A value of the window that does not convert, or a field whose address would leave the signed 32-bit
// range: the save stops before its first transfer and names the field.
struct Unconverted {
  std::string field;
  RunTimeError error;
};

// The fields of one save in the order they are written, each with its address and the value to write.
class SavePlan {
 public:
  explicit SavePlan(GameAddress itemBase) : itemBase_(itemBase) {}

  template <class Value>
  void Add(std::string name, std::int64_t offset, Value value, bool attribute = false) {
    try {
      const GameAddress address = FieldAddress(itemBase_, offset);
      const std::int32_t after = value();
      fields_.push_back({std::move(name), std::int32_t(offset), address, 0, after, attribute});
    } catch (const RunTimeError& error) {
      throw Unconverted{std::move(name), error};
    }
  }

  std::vector<FieldChange> Fields() && { return std::move(fields_); }

 private:
  GameAddress itemBase_;
  std::vector<FieldChange> fields_;
};

// What the save writes for the kind on show: the colour; for weapons and armour the base stats; for the
// kinds with attributes the attributes and, while the arrow frame is open, the arrow fields.
std::vector<FieldChange> PlanSave(const FormControls& form, const ItemState& state) {
  SavePlan plan(state.ItemBase);
  plan.Add(std::string(ColorFieldName), ColorIndexOffset, [&] { return ChoiceValue(form, ItemColorChoice); });
  const auto attrStart = AttrStart(state.shownKind);
  if (!attrStart) return std::move(plan).Fields();
  if (HasBaseStats(state.shownKind))
    for (int slot = 0; slot < BaseStatCount; ++slot)
      plan.Add(BaseStatFieldName(slot), BaseStatFieldOffset(slot),
               [&] { return TextToLong(form.Text(txtItemNum(slot))); });
  for (int index = 0; index < AttrCount; ++index)
    plan.Add(
        AttrFieldName(index), AttrFieldOffset(*attrStart, index),
        [&] { return EntryValue(form.ListText(Control::lstItem, index)); }, true);
  if (form.Enabled(Control::frmBow)) {
    plan.Add(std::string(ArrowHeadFieldName), ArrowHeadOffset,
             [&] { return ChoiceValue(form, ArrowHeadChoice); });
    plan.Add(std::string(ArrowPatternFieldName), ArrowPatternOffset,
             [&] { return ChoiceValue(form, ArrowPatternChoice); });
    plan.Add(std::string(ArrowSpeedFieldName), ArrowSpeedOffset,
             [&] { return TextToLong(form.Text(Control::txtBowSpd)); });
    plan.Add(std::string(ArrowPierceFieldName), ArrowPierceOffset,
             [&] { return ArrowPierceValue(form, state); });
  }
  return std::move(plan).Fields();
}

}  // namespace

void CmdSave_Click(GameSession& game, FormControls& form, Dialogs& dialogs) {
  const ItemState& state = game.state;
  std::vector<FieldChange> fields;
  try {
    fields = PlanSave(form, state);
  } catch (const Unconverted& stop) {
    dialogs.MsgBox(FieldMessage(stop.field, stop.error.what()), MessageStyle::Error);
    return;
  }
  // The game may have put another item into the record since the read, whose fields lie elsewhere. One
  // read before the first write checks the kind and keeps what every field to be written holds now.
  const auto block = RecordBlock::Read(game.memory, state.ItemBase, RecordBlock::EndOf(fields));
  if (!block) {
    if (!DetachEndedGame(game, form, dialogs, AppTitle)) dialogs.MsgBox(KindUnreadText, MessageStyle::Error);
    return;
  }
  if (!block->Holds(state.shownKind, state.shownRanged)) {
    dialogs.MsgBox(ItemChangedText, MessageStyle::Error);
    return;
  }
  std::vector<const FieldChange*> order;
  order.reserve(fields.size());
  for (FieldChange& field : fields) {
    field.before = block->Long(field.offset);
    order.push_back(&field);
  }
  const WriteOutcome outcome = WriteFields(game.memory, order, WriteDirection::Save);
  if (outcome.failed) {
    if (!DetachEndedGame(game, form, dialogs, AppTitle))
      dialogs.MsgBox(FailedWriteMessage(outcome, SaveKeptText), MessageStyle::Error);
    return;
  }
  game.history.Push({state.ItemBase, state.shownKind, state.shownRanged, std::move(fields)});
  // Kinds without attributes take only their colour, which can be taken back like any save.
  if (!AttrStart(state.shownKind)) {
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
}
