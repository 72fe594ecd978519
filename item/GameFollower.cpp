#include "item/GameFollower.h"

#include "game/Hook.h"
#include "item/ItemMessages.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "item/ItemWindow.h"
#include "item/ValueChanges.h"

std::string_view FollowNoteText(FollowNote note) {
  switch (note) {
    case FollowNote::NotAttached:
      return FollowNotAttachedText;
    case FollowNote::Following:
      return FollowingText;
    case FollowNote::BoxOpen:
      return FollowBoxOpenText;
    case FollowNote::UnsavedEdits:
      return FollowEditsText;
    case FollowNote::Unreadable:
      return FollowUnreadableText;
    case FollowNote::GameEnded:
      return FollowGameEndedText;
  }
  return {};
}

void GameFollower::Look(GameSession& game, FormControls& form, bool boxOpen) {
  if (game.hGameProcess.Handle() == 0) {
    *this = GameFollower();
    return;
  }
  if (game.hGameProcess.Attachments() != attachment_) Begin(game);
  // Once the game has ended there is nothing left to read; the player's next command detaches.
  if (ended_) return;
  // A read by "读取(&R)" since the last look shows the item it found.
  if (game.state.ItemBase != itemBase_) Shows(game.state.ItemBase);
  std::int32_t slot = 0;
  if (!game.memory.ReadLong(ItemPtrSlot, slot)) return Failed(game);
  if (!dealtWith_) dealtWith_ = slot;
  if (slot == *dealtWith_) {
    note_ = dealtWithRead_ ? FollowNote::Following : FollowNote::Unreadable;
    return;
  }
  // A box belongs to a handler that is not done yet, and the values on show may be half its work.
  if (boxOpen) {
    note_ = FollowNote::BoxOpen;
    return;
  }
  if (ShowsEdits(game.state, TakeItem(form, game.state))) {
    note_ = FollowNote::UnsavedEdits;
    return;
  }
  const std::optional<ItemPass> pass = ReadItemPass(game.memory);
  if (!pass) {
    dealtWith_ = slot;
    dealtWithRead_ = false;
    return Failed(game);
  }
  ShowReadItem(game, form, *pass);
  // The pass reads the slot anew, which may name yet another item by then.
  Shows(game.state.ItemBase);
  note_ = FollowNote::Following;
}

void GameFollower::Begin(const GameSession& game) {
  attachment_ = game.hGameProcess.Attachments();
  ended_ = false;
  dealtWith_.reset();
  dealtWithRead_ = true;
  // Reads of an earlier game, or from before following began, say nothing of this slot.
  itemBase_ = game.state.ItemBase;
}

void GameFollower::Shows(GameAddress itemBase) {
  itemBase_ = itemBase;
  dealtWith_ = AddressSum(itemBase, -ItemBaseOffset);
  dealtWithRead_ = true;
}

void GameFollower::Failed(GameSession& game) {
  ended_ = game.platform.ProcessEnded(game.hGameProcess.Handle());
  note_ = ended_ ? FollowNote::GameEnded : FollowNote::Unreadable;
}
