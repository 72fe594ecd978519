#include "item/ItemWriting.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "game/DetachGame.h"
#include "game/RunTimeError.h"
#include "game/TextToLong.h"
#include "item/AttrEntry.h"
#include "item/ChoiceValue.h"
#include "item/FieldNames.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"

namespace {

// A transfer to or from the game failed: the save stops with this message.
struct TransferFailed {
  std::string message;
};

// Moves the values of one save into the record at ItemBase, one WriteLong each, and remembers the field
// under way so that a failed conversion or address sum names it.
class ItemWriter {
 public:
  ItemWriter(GameMemory& memory, GameAddress itemBase) : memory_(memory), itemBase_(itemBase) {}

  // value() converts the control's value just before its own write.
  template <class Value>
  void Write(std::string_view field, std::int64_t offset, Value value) {
    field_ = field;
    const GameAddress address = FieldAddress(itemBase_, offset);
    if (!memory_.WriteLong(address, value())) throw TransferFailed{FieldMessage(field_, WriteFailedText)};
  }

  // The kind as the game holds it now; for a weapon its class too.
  std::int32_t ReadKind() { return ReadKindField(ItemKindOffset); }
  std::int32_t ReadWeaponClass() { return ReadKindField(WeaponClassOffset); }

  const std::string& Field() const { return field_; }

 private:
  std::int32_t ReadKindField(std::int64_t offset) {
    field_ = KindFieldName;
    std::int32_t value = 0;
    if (!memory_.ReadLong(FieldAddress(itemBase_, offset), value))
      throw TransferFailed{std::string(KindUnreadText)};
    return value;
  }

  GameMemory& memory_;
  GameAddress itemBase_;
  std::string field_;
};

enum class WriteOutcome {
  Written,
  RefusedKind,  // a kind without an attribute block: only the colour is written
  ItemChanged,  // the record holds another kind of item than the one on show: nothing is written
};

WriteOutcome WriteItem(ItemWriter& writer, const FormControls& form, const ItemState& state) {
  // The game may have put another item in the record since the read; its fields lie elsewhere, so the
  // kind is checked before anything is written.
  const std::int32_t kind = writer.ReadKind();
  if (kind != state.shownKind || (kind == Weapon && IsRanged(writer.ReadWeaponClass()) != state.shownRanged))
    return WriteOutcome::ItemChanged;
  writer.Write(ColorFieldName, ColorIndexOffset, [&] { return ChoiceValue(form, ItemColorChoice); });
  const auto attrStart = AttrStart(kind);
  if (!attrStart) return WriteOutcome::RefusedKind;
  if (HasBaseStats(kind))
    for (int slot = 0; slot < BaseStatCount; ++slot)
      writer.Write(BaseStatFieldName(slot), BaseStatFieldOffset(slot),
                   [&] { return TextToLong(form.Text(txtItemNum(slot))); });
  for (int index = 0; index < AttrCount; ++index)
    writer.Write(AttrFieldName(index), AttrFieldOffset(*attrStart, index),
                 [&] { return EntryValue(form.ListText(Control::lstItem, index)); });
  if (form.Enabled(Control::frmBow)) {
    writer.Write(ArrowHeadFieldName, ArrowHeadOffset, [&] { return ChoiceValue(form, ArrowHeadChoice); });
    writer.Write(ArrowPatternFieldName, ArrowPatternOffset,
                 [&] { return ChoiceValue(form, ArrowPatternChoice); });
    writer.Write(ArrowSpeedFieldName, ArrowSpeedOffset,
                 [&] { return TextToLong(form.Text(Control::txtBowSpd)); });
    writer.Write(ArrowPierceFieldName, ArrowPierceOffset, [&] { return ArrowPierceValue(form, state); });
  }
  return WriteOutcome::Written;
}

}  // namespace

void CmdSave_Click(GamePlatform& platform, GameMemory& memory, FormControls& form, Dialogs& dialogs,
                   GameProcess& hGameProcess, const ItemState& state) {
  ItemWriter writer(memory, state.ItemBase);
  try {
    switch (WriteItem(writer, form, state)) {
      case WriteOutcome::Written:
        break;
      case WriteOutcome::RefusedKind:
        dialogs.MsgBox(RefusedKindText, MessageStyle::Information);
        return;
      case WriteOutcome::ItemChanged:
        dialogs.MsgBox(ItemChangedText, MessageStyle::Error);
        return;
    }
  } catch (const RunTimeError& error) {
    dialogs.MsgBox(FieldMessage(writer.Field(), error.what()), MessageStyle::Error);
    return;
  } catch (const TransferFailed& failure) {
    if (!DetachEndedGame(platform, hGameProcess, form, dialogs, AppTitle))
      dialogs.MsgBox(failure.message, MessageStyle::Error);
    return;
  }
  dialogs.MsgBox(SavedText, MessageStyle::Information, SavedTitle);
  DrawingHold hold(form);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
}
