#include "item/UndoSave.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/MessageText.h"
#include "item/FieldNames.h"
#include "item/FieldWrites.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "item/ItemWindow.h"
#include "item/NextFocus.h"
#include "item/ValueChanges.h"

namespace {

// What the record holds now, against what the save found and left in it.
struct RecordNow {
  enum { Unreadable, OtherItem, SameItem } holds;
  std::vector<FieldWrite> toRestore{};  // changed by the save and still as the save left them
  int changedByGame = 0;                // changed by the save, and by the game since
};

constexpr std::int32_t FieldSize = 4;

// The bytes of the block that must be as the save found them for the record to hold the same item: all
// but the fields the save changed and, for the kinds that have it, the durability the game wears down.
std::array<bool, RecordBlock::End> Compared(ItemShape shape, const std::vector<ItemField>& changed) {
  std::array<bool, RecordBlock::End> compared{};
  std::fill(compared.begin() + RecordBlock::First, compared.end(), true);
  const auto skip = [&](const ItemField& field) {
    if (const auto offset = FieldOffset(field, shape))
      std::fill_n(compared.begin() + *offset, FieldSize, false);
  };
  for (const ItemField& field : changed) skip(field);
  skip(FieldsOf(FieldGroup::BaseStat)[DurabilitySlot]);
  return compared;
}

RecordNow Look(GameMemory& memory, const SavedItem& save) {
  const auto block = RecordBlock::Read(memory, save.itemBase);
  if (!block) return {RecordNow::Unreadable};
  const ItemShape shape = save.left.Shape();
  const std::vector<ItemField> changed = save.Changed();
  const std::array<bool, RecordBlock::End> compared = Compared(shape, changed);
  for (std::int32_t offset = RecordBlock::First; offset < RecordBlock::End; ++offset)
    if (compared[offset] && block->Byte(offset) != save.found.Byte(offset)) return {RecordNow::OtherItem};
  RecordNow now{RecordNow::SameItem};
  for (const ItemField& field : changed) {
    const std::int32_t offset = *FieldOffset(field, shape);
    const std::int32_t left = *save.left[field];
    if (block->Long(offset) == left)
      now.toRestore.push_back({field, FieldAddress(save.itemBase, offset), save.Found(field), left});
    else
      ++now.changedByGame;
  }
  return now;
}

std::string Count(std::size_t count) { return std::to_string(count); }

// The record holds another item, or none that can be read, or refused a write: the user decides whether
// the save stays in the list, where it blocks the older ones, or leaves it.
void Refuse(GameSession& game, Dialogs& dialogs, std::string_view text) {
  if (dialogs.MsgBox(std::string(text) + std::string(UndoDropQuestion), MessageStyle::QuestionNoDefault,
                     UndoTitle))
    game.history.DropNewest();
}

// True when nothing is to be written, after refusing or saying why; false when the record still holds
// the saved item and some of its fields are to go back.
bool Refused(GameSession& game, FormControls& form, Dialogs& dialogs, const RecordNow& now) {
  switch (now.holds) {
    case RecordNow::Unreadable:
      if (!DetachEndedGame(game, form, dialogs, UndoTitle)) Refuse(game, dialogs, UndoUnreadText);
      return true;
    case RecordNow::OtherItem:
      Refuse(game, dialogs, UndoChangedText);
      return true;
    case RecordNow::SameItem:
      if (!now.toRestore.empty()) return false;
      game.history.DropNewest();
      dialogs.MsgBox(UndoNothingText, MessageStyle::Information, UndoTitle);
      return true;
  }
  return true;
}

// Asks, saying which item the save is of, what goes back and what stays, and what becomes of the item
// on show: an undo closes it, and with it any edit not yet saved.
bool Confirmed(const GameSession& game, const FormControls& form, Dialogs& dialogs, const SavedItem& save,
               const RecordNow& now) {
  std::string question;
  if (save.itemBase != game.state.ItemBase)
    question += FillIn(UndoOtherItemText, {KindAndClassName(save.left.kind, save.left.weaponClass)});
  question += FillIn(UndoQuestionText, {KindName(save.left.kind), Count(now.toRestore.size())});
  if (now.changedByGame > 0) question += FillIn(UndoLeftText, {Count(now.changedByGame)});
  if (ShowsEdits(game.state, TakeItem(form, game.state))) question += UndoClosesEditsText;
  question += UndoAskText;
  return dialogs.MsgBox(question, MessageStyle::QuestionNoDefault, UndoTitle);
}

// After an undo that stopped part-way, the save keeps only the fields that still hold what it wrote:
// those whose undo was put back, and those not reached.
void ForgetRestored(SavedItem& save, const std::vector<ItemField>& restored) {
  for (const ItemField& field : restored) save.left[field] = save.Found(field);
}

}  // namespace

bool CanUndoSave(const GameSession& game) { return !game.history.Empty(); }

void UndoLastSave(GameSession& game, FormControls& form, Dialogs& dialogs) {
  if (!CanUndoSave(game)) return;
  NextFocus next(form);
  const SavedItem& save = game.history.Newest();
  const RecordNow asked = Look(game.memory, save);
  if (Refused(game, form, dialogs, asked)) return;
  if (!Confirmed(game, form, dialogs, save, asked)) {
    next.Stay();
    return;
  }
  // The game ran on while the question was open: what is written back is decided on the record as it
  // is right now.
  const RecordNow now = Look(game.memory, save);
  if (Refused(game, form, dialogs, now)) return;
  const WriteOutcome outcome = WriteFields(game.memory, now.toRestore);
  if (outcome.failed) {
    const std::string message = FailedWriteMessage(outcome, UndoKeptText);
    // The fields whose undo could not be put back hold their value from before the save again.
    ForgetRestored(game.history.Newest(), outcome.notPutBack);
    if (!DetachEndedGame(game, form, dialogs, UndoTitle)) Refuse(game, dialogs, message);
    return;
  }
  const std::string done =
      now.changedByGame == 0
          ? FillIn(UndoneText, {Count(now.toRestore.size())})
          : FillIn(UndoneLeftText, {Count(now.toRestore.size()), Count(now.changedByGame)});
  game.history.DropNewest();
  dialogs.MsgBox(done, MessageStyle::Information, UndoneTitle);
  ShowItemClosed(form, game.state);
}
