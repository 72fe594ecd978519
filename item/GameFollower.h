#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/GameMemory.h"
#include "item/GameSession.h"
#include "ui/FormControls.h"

// What the window says while it follows the game.
enum class FollowNote {
  NotAttached,   // there is no game to follow before "初始化(&I)"
  Following,     // each item the player opens in the game shows by itself
  BoxOpen,       // the game shows another item, which is not read while a box is open over the window
  UnsavedEdits,  // the game shows another item, and "读取(&R)" would drop the changes on show
  Unreadable,    // the item that the game shows cannot be read
  GameEnded,     // the game has ended; the next command that needs it says so and detaches
};

std::string_view FollowNoteText(FollowNote note);

// "跟随游戏(&F)": each look reads ItemPtrSlot, and when it names an item that the window does not show,
// reads that item as "读取(&R)" does. Never over changes not yet saved, never while a box is open, and
// never with a box of its own: what keeps it from reading, the note says. The slot's value when it
// first looks at a game is not taken for an item the player opened, since until the game has called the
// hooked routine the slot holds whatever the game had there.
class GameFollower {
 public:
  // One read of the slot, and the read pass only when the slot names another item than the window
  // shows or tried last. `boxOpen`: a box, the input box or the library is open over the window.
  void Look(GameSession& game, FormControls& form, bool boxOpen);
  FollowNote Note() const { return note_; }

 private:
  void Begin(const GameSession& game);
  // The window shows the item that a read found at itemBase.
  void Shows(GameAddress itemBase);
  // The read of ItemPtrSlot or of its item failed: the game has ended, or the item cannot be read.
  void Failed(GameSession& game);

  std::uint32_t attachment_ = 0;  // GameProcess::Attachments of the game looked at; 0: none yet
  bool ended_ = false;
  // The slot's value whose item the window shows or could not read, or the slot's value at the first
  // look; nothing before the first look.
  std::optional<GameAddress> dealtWith_;
  bool dealtWithRead_ = true;  // false: its item could not be read
  GameAddress itemBase_ = 0;   // ItemBase at the last look, which a read by "读取(&R)" changes
  FollowNote note_ = FollowNote::NotAttached;
};
