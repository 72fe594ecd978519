#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/StoredControls.h"
#include "bench/BareTransfers.h"
#include "bench/Catalogues.h"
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
#include "support/GameDriver.h"

namespace {

constexpr int Rounds = 300;
constexpr double PassGoal = 1.10;
constexpr int BowRecord = 0;

}  // namespace

void TransferBench() {
  GameDriver game;
  game.SetSlot(game.Records().at(BowRecord));
  Win32GamePlatform platform;
  GameProcess hGameProcess(platform);
  if (AttachGame(platform, hGameProcess) != AttachResult::Attached)
    throw std::runtime_error("cannot attach to the stand-in game");
  const HANDLE process = reinterpret_cast<HANDLE>(hGameProcess.Handle());
  ProcessMemory memory(hGameProcess);
  StoredControls form;
  FillCatalogues(form);
  QuietDialogs dialogs;
  ItemState state;

  // Once through a log: the handlers make exactly the transfers that the bare loops repeat.
  const auto itemPointer = GameAddress(game.Records().at(BowRecord));
  const std::vector<GameAddress> reads = RangedWeaponReads(itemPointer);
  TransferLog log(memory);
  CmdRead_Click(platform, log, form, dialogs, hGameProcess, state);
  if (!FollowsPlan(log.transfers, reads) || form.ListCount(Control::lstItem) != AttrCount ||
      !form.Enabled(Control::CmdSave))
    throw std::runtime_error("the read pass did not fill the window from the planned reads");
  log.transfers.clear();
  CmdSave_Click(platform, log, form, dialogs, hGameProcess, state);
  if (!FollowsPlan(log.transfers, RangedWeaponSave(itemPointer)) || dialogs.lastTitle != SavedTitle)
    throw std::runtime_error("the write pass did not make the planned transfers and end in success");
  // The bare writes put back the values that the save wrote.
  const std::vector<Transfer> save = log.transfers;

  std::vector<double> readPass, bareReads, writePass, bareWrites;
  for (int round = 0; round < Rounds; ++round) {
    // Every other round the bare loop goes first, so that neither side always runs on a warmer cache.
    const auto real = [&] {
      readPass.push_back(Time([&] { CmdRead_Click(platform, memory, form, dialogs, hGameProcess, state); }));
      writePass.push_back(Time([&] { CmdSave_Click(platform, memory, form, dialogs, hGameProcess, state); }));
    };
    const auto bare = [&] {
      bareReads.push_back(Time([&] { BareReads(process, reads); }));
      bareWrites.push_back(Time([&] { BareTransfers(process, save); }));
    };
    if (round % 2) {
      bare();
      real();
    } else {
      real();
      bare();
    }
  }
  if (dialogs.lastTitle != SavedTitle || form.ListCount(Control::lstItem) != AttrCount)
    throw std::runtime_error("a timed pass did not end as the checked one did");
  hGameProcess.Reset();

  const std::string readCount = std::to_string(reads.size());
  std::size_t saveReads = 0;
  for (const Transfer& transfer : save) saveReads += transfer.direction == Transfer::Read;
  const std::string writeCount = std::to_string(save.size() - saveReads);
  PrintRatio("read pass, CmdRead_Click through ProcessMemory", readPass, bareReads, PassGoal);
  PrintMedian("read pass, bare loop of the same " + readCount + " ReadProcessMemory", bareReads);
  PrintRatio("write pass, CmdSave_Click through ProcessMemory", writePass, bareWrites, PassGoal);
  PrintMedian("write pass, bare loop of the same " + writeCount + " WriteProcessMemory and " +
                  std::to_string(saveReads) + " ReadProcessMemory",
              bareWrites);
}
