#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeGameMemory.h"
#include "fakes/FakeGamePlatform.h"
#include "game/Hook.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "item/ItemState.h"
#include "item/ItemWindow.h"
#include "item/ItemWriting.h"
#include "item/UndoSave.h"
#include "item/ValueChanges.h"

// The handle of the game process that the editor attached to.
inline constexpr PlatformHandle AttachedHandle = 0x104;

// Where the fake game keeps its item record unless a test says otherwise.
inline constexpr std::uint32_t RecordAt = 0x00A31000;

// Every 4-byte word of a fresh record holds this plus its offset, so a value shows where it was read.
inline constexpr std::int32_t WordMark = 100000;
constexpr std::int32_t MarkOf(std::int32_t offset) { return WordMark + offset; }

// A game that has published one item record at P = pointer.
class ItemGame {
 public:
  explicit ItemGame(std::int32_t kind, std::uint32_t pointer = RecordAt) : pointer(pointer) {
    memory.Map(std::uint32_t(ItemPtrSlot), 4);
    memory.Poke(std::uint32_t(ItemPtrSlot), std::int32_t(pointer));
    memory.Map(pointer, ItemRecordSize);
    for (std::int32_t offset = 0; offset < ItemRecordSize; offset += 4) Set(offset, MarkOf(offset));
    Set(ItemKindOffset, kind);
    Set(ColorIndexOffset, 1);
  }
  static ItemGame RangedWeapon(std::int32_t weaponClass = 5) {
    ItemGame game(Weapon);
    game.Set(WeaponClassOffset, weaponClass);
    game.Set(ArrowHeadOffset, 2);
    game.Set(ArrowPatternOffset, 7);
    game.Set(ArrowSpeedOffset, 33);
    game.Set(ArrowPierceOffset, 1);
    return game;
  }

  void Set(std::int32_t offset, std::int32_t value) { memory.Poke(At(offset), value); }
  std::int32_t Get(std::int32_t offset) const { return memory.Peek(At(offset)); }
  std::uint32_t At(std::int32_t offset) const { return pointer + std::uint32_t(offset); }

  FakeGameMemory memory;
  std::uint32_t pointer;
};

// The window as start-up leaves it: the choice lists loaded, every box "0", saving and the frame off.
inline void LoadForm(FakeForm& form) {
  for (auto entry : ColourList) form.AddItem(Control::cbItemColor, entry);
  for (auto entry : ArrowHeadList) form.AddItem(Control::cbBowDef, entry);
  for (auto entry : ArrowPatternList) form.AddItem(Control::cbBowCount, entry);
  for (int slot = 0; slot < BaseStatCount; ++slot) form.SetText(txtItemNum(slot), "0");
  form.SetText(Control::txtBowSpd, "0");
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
}

// As LoadForm, then attached: "初始化(&I)" off, "读取(&R)" on.
inline void LoadAttachedForm(FakeForm& form) {
  LoadForm(form);
  form.SetEnabled(Control::CmdInit, false);
  form.SetEnabled(Control::CmdRead, true);
}

// The editor's window and boxes beside one game.
struct ItemSession {
  explicit ItemSession(ItemGame game) : game(std::move(game)) {
    LoadAttachedForm(form);
    form.ForgetDrawing();
    hGameProcess.Attach(AttachedHandle);
  }
  // A session that has read the game's item, with the log of that read cleared.
  struct AfterRead {};
  ItemSession(ItemGame game, AfterRead) : ItemSession(std::move(game)) {
    Read();
    this->game.memory.log.clear();
  }

  void Read() { CmdRead_Click(session, form, dialogs); }
  // The item on show as the window gives it back, and the marks the window gives its values.
  ShownItem Shown() const { return TakeItem(form, state); }
  ValueState Mark(const ItemField& field) const { return MarkOf(state, Shown(), field); }
  bool ShowsEdits() const { return ::ShowsEdits(state, Shown()); }
  void Save() { CmdSave_Click(session, form, dialogs); }
  void Undo() { UndoLastSave(session, form, dialogs); }
  const std::vector<std::string>& Entries() const { return form.Entries(Control::lstItem); }
  // The game's process ends: every transfer fails from now on, and the platform tells why.
  void EndGame() {
    game.memory.ended = true;
    platform.ended.insert(hGameProcess.Handle());
  }

  ItemGame game;
  FakeGamePlatform platform;
  GameProcess hGameProcess{platform};
  FakeForm form;
  FakeDialogs dialogs;
  ItemState state;
  SaveHistory history;
  GameSession session{platform, hGameProcess, game.memory, state, history};
};

// How many saves the list holds, newest first being the only way in.
inline std::size_t SaveCount(SaveHistory history) {
  std::size_t count = 0;
  for (; !history.Empty(); history.DropNewest()) ++count;
  return count;
}

// What the user sees of the item's controls, for comparing the window before and after a handler.
struct FormSnapshot {
  std::vector<std::string> texts;
  std::vector<std::vector<std::string>> lists;
  std::vector<int> selections;
  CheckState pierce;
  std::vector<bool> enabled;
  bool operator==(const FormSnapshot&) const = default;
};

inline FormSnapshot Snapshot(const FakeForm& form) {
  FormSnapshot shot;
  shot.texts.push_back(form.Text(Label1(0)));
  for (int slot = 0; slot < BaseStatCount; ++slot) shot.texts.push_back(form.Text(txtItemNum(slot)));
  shot.texts.push_back(form.Text(Control::txtBowSpd));
  for (Control list : {Control::lstItem, Control::cbItemColor, Control::cbBowDef, Control::cbBowCount}) {
    shot.lists.push_back(form.Entries(list));
    shot.selections.push_back(form.ListIndex(list));
  }
  shot.pierce = form.Check(Control::ckBow);
  for (Control control : {Control::CmdSave, Control::FrmHero, Control::frmBow})
    shot.enabled.push_back(form.Enabled(control));
  return shot;
}
