#include "item/UndoSave.h"

#include <string>
#include <vector>

#include "item/FieldWrites.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "item/ItemWriting.h"
#include "item/MessageText.h"

namespace {

// What the record holds now, against what the save left in it.
struct RecordNow {
  enum { Unreadable, OtherItem, SameItem } holds;
  std::vector<const FieldChange*> toRestore{};  // changed by the save and still as the save left them
  int changedByGame = 0;                        // changed by the save, and by the game since
};

RecordNow Look(GameMemory& memory, const SavedItem& save) {
  const auto block = RecordBlock::Read(memory, save.itemBase, RecordBlock::EndOf(save.fields));
  if (!block) return {RecordNow::Unreadable};
  if (!block->Holds(save.kind, save.ranged)) return {RecordNow::OtherItem};
  RecordNow now{RecordNow::SameItem};
  for (const FieldChange& field : save.fields) {
    const bool asSaved = block->Long(field.offset) == field.after;
    if (field.attribute && !asSaved) return {RecordNow::OtherItem};
    if (!field.Changed()) continue;
    if (asSaved)
      now.toRestore.push_back(&field);
    else
      ++now.changedByGame;
  }
  return now;
}

std::string Count(std::size_t count) { return std::to_string(count); }

// The record holds another item, or none that can be read: nothing is written, and the user decides
// whether the save stays in the list, where it blocks the older ones, or leaves it.
void Refuse(GameSession& game, Dialogs& dialogs, std::string_view text) {
  if (dialogs.MsgBox(text, MessageStyle::QuestionNoDefault, UndoTitle)) game.history.DropNewest();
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

bool Confirmed(Dialogs& dialogs, const SavedItem& save, const RecordNow& now) {
  const std::string_view kind = KindName(save.kind);
  const std::string question =
      now.changedByGame == 0
          ? FillIn(UndoQuestionText, {kind, Count(now.toRestore.size())})
          : FillIn(UndoQuestionLeftText, {kind, Count(now.toRestore.size()), Count(now.changedByGame)});
  return dialogs.MsgBox(question, MessageStyle::QuestionNoDefault, UndoTitle);
}

}  // namespace

bool CanUndoSave(const GameSession& game) { return !game.history.Empty(); }

void UndoLastSave(GameSession& game, FormControls& form, Dialogs& dialogs) {
  if (!CanUndoSave(game)) return;
  const SavedItem& save = game.history.Newest();
  const RecordNow asked = Look(game.memory, save);
  if (Refused(game, form, dialogs, asked) || !Confirmed(dialogs, save, asked)) return;
  // The game ran on while the question was open: what is written back is decided on the record as it
  // is right now.
  const RecordNow now = Look(game.memory, save);
  if (Refused(game, form, dialogs, now)) return;
  const WriteOutcome outcome = WriteFields(game.memory, now.toRestore, WriteDirection::Undo);
  if (outcome.failed) {
    if (!DetachEndedGame(game, form, dialogs, UndoTitle))
      dialogs.MsgBox(FailedWriteMessage(outcome, UndoKeptText), MessageStyle::Error, UndoTitle);
    return;
  }
  const std::string done =
      now.changedByGame == 0
          ? FillIn(UndoneText, {Count(now.toRestore.size())})
          : FillIn(UndoneLeftText, {Count(now.toRestore.size()), Count(now.changedByGame)});
  game.history.DropNewest();
  dialogs.MsgBox(done, MessageStyle::Information, UndoneTitle);
  ShowItemClosed(form);
}
