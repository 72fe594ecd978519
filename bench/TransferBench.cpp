/*
 * Times the read, save and undo handlers against bare loops that repeat the same transfers. One
 * pass of each handler first runs through a TransferLog and must match its plan; the logged saves
 * and undos then become the input of the bare loops. The timed rounds use a second session over
 * the same item state and save history but without the log. Transfers or end states that differ
 * from the expected ones throw, while the figures are only printed.
 */
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/form/StoredControls.h"
#include "bench/BareTransfers.h"
#include "bench/Catalogues.h"
#include "bench/Edits.h"
#include "bench/Figures.h"
#include "bench/QuietDialogs.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "bench/TransferPlan.h"
#include "game/GameProcess.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"
#include "item/ItemMessages.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "item/ItemWriting.h"
#include "item/UndoSave.h"
#include "support/GameDriver.h"

namespace {

constexpr int Rounds = 300;
constexpr double PassGoal = 1.10;
// The plans below describe a ranged weapon, so this index has to name a record of that kind.
constexpr int BowRecord = 0;

// "N WriteProcessMemory and M ReadProcessMemory of B bytes"
std::string Counted(const std::vector<Transfer>& transfers) {
  // `bytes` keeps the size of the last read, which suits lists whose reads are all equally long: a
  // save has one block read and an undo two of the same size. A save of 75 fields gives "75
  // WriteProcessMemory and 1 ReadProcessMemory of" the block's size.
  std::size_t writes = 0, reads = 0, bytes = 0;
  for (const Transfer& transfer : transfers) {
    if (transfer.direction == Transfer::Write) {
      ++writes;
    } else {
      ++reads;
      bytes = transfer.size;
    }
  }
  return std::to_string(writes) + " WriteProcessMemory and " + std::to_string(reads) +
         " ReadProcessMemory of " + std::to_string(bytes) + " bytes";
}

}  // namespace

void TransferBench() {
  GameDriver game;
  game.SetSlot(game.Records().at(BowRecord));
  Win32GamePlatform platform;
  GameProcess hGameProcess(platform);
  if (AttachGame(platform, hGameProcess) != AttachResult::Attached)
    throw std::runtime_error("cannot attach to the stand-in game");
  // The same handle that the handlers use, not a second one, so the bare loops must be done before
  // hGameProcess is reset.
  const HANDLE process = reinterpret_cast<HANDLE>(hGameProcess.Handle());
  ProcessMemory memory(hGameProcess);
  StoredControls form;
  FillCatalogues(form);
  QuietDialogs dialogs;
  ItemState state;
  SaveHistory history;
  GameSession direct{platform, hGameProcess, memory, state, history};

  // Once through a log: the handlers make exactly the transfers that the bare loops repeat.
  const auto itemPointer = GameAddress(game.Records().at(BowRecord));
  const std::vector<GameAddress> reads = RangedWeaponReads(itemPointer);
  TransferLog log(memory);
  GameSession logged{platform, hGameProcess, log, state, history};
  CmdRead_Click(logged, form, dialogs);
  if (!FollowsPlan(log.transfers, reads) || form.ListCount(Control::lstItem) != AttrCount ||
      !form.Enabled(Control::CmdSave))
    throw std::runtime_error("the read pass did not fill the window from the planned reads");
  log.transfers.clear();
  // The undo plan expects all 75 fields to be written back, so the save has to change each of
  // them.
  ChangeEveryField(form);
  CmdSave_Click(logged, form, dialogs);
  if (!FollowsPlan(log.transfers, RangedWeaponSave(itemPointer)) || dialogs.lastTitle != SavedTitle)
    throw std::runtime_error("the write pass did not make the planned transfers and end in success");
  // The bare loops write the values that the save and the undo wrote.
  const std::vector<Transfer> save = log.transfers;
  log.transfers.clear();
  UndoLastSave(logged, form, dialogs);
  if (!FollowsPlan(log.transfers, RangedWeaponUndo(itemPointer)) || dialogs.lastTitle != UndoneTitle ||
      !history.Empty())
    throw std::runtime_error("the undo pass did not make the planned transfers and end in success");
  const std::vector<Transfer> undo = log.transfers;
  // Allocated once here, so that no allocation falls into the timed bare loops.
  std::vector<std::uint8_t> space(ItemRecordSize);

  std::vector<double> readPass, bareReads, writePass, bareWrites, undoPass, bareUndo;
  for (int round = 0; round < Rounds; ++round) {
    // Every other round the bare loop goes first, so that neither side always runs on a warmer cache.
    const auto real = [&] {
      readPass.push_back(Time([&] { CmdRead_Click(direct, form, dialogs); }));
      // Left outside the timed calls, and repeated each round because the read has just filled the
      // form from the item again.
      ChangeEveryField(form);
      writePass.push_back(Time([&] { CmdSave_Click(direct, form, dialogs); }));
      // Taking the save back returns the item to its starting values and empties the history, so
      // each round starts alike.
      undoPass.push_back(Time([&] { UndoLastSave(direct, form, dialogs); }));
    };
    const auto bare = [&] {
      bareReads.push_back(Time([&] { BareReads(process, reads); }));
      bareWrites.push_back(Time([&] { BareTransfers(process, save, space); }));
      // Must follow the bare save: it writes the old values back, which the next read by the
      // handler should find.
      bareUndo.push_back(Time([&] { BareTransfers(process, undo, space); }));
    };
    if (round % 2) {
      bare();
      real();
    } else {
      real();
      bare();
    }
  }
  // lastTitle is overwritten by each box, so this sees how the last round's undo ended.
  if (dialogs.lastTitle != UndoneTitle || !history.Empty() || form.ListCount(Control::lstItem) != AttrCount)
    throw std::runtime_error("a timed pass did not end as the checked one did");
  hGameProcess.Reset();

  const std::string readCount = std::to_string(reads.size());
  PrintRatio("read pass, CmdRead_Click through ProcessMemory", readPass, bareReads, PassGoal);
  PrintMedian("read pass, bare loop of the same " + readCount + " ReadProcessMemory", bareReads);
  PrintRatio("write pass, CmdSave_Click through ProcessMemory", writePass, bareWrites, PassGoal);
  PrintMedian("write pass, bare loop of the same " + Counted(save), bareWrites);
  PrintRatio("undo pass, UndoLastSave through ProcessMemory", undoPass, bareUndo, PassGoal);
  PrintMedian("undo pass, bare loop of the same " + Counted(undo), bareUndo);
}
