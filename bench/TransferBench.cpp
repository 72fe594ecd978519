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
#include "game/AttachGame.h"
#include "game/Win32Game.h"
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
  PlatformHandle hGameProcess = 0;
  if (!AttachGame(platform, hGameProcess)) throw std::runtime_error("cannot attach to the stand-in game");
  const HANDLE process = reinterpret_cast<HANDLE>(hGameProcess);
  ProcessMemory memory(hGameProcess);
  StoredControls form;
  FillCatalogues(form);
  QuietDialogs dialogs;
  ItemState state;

  // Once through a log: the handlers make exactly the transfers that the bare loops repeat.
  const auto itemPointer = GameAddress(game.Records().at(BowRecord));
  const std::vector<GameAddress> reads = RangedWeaponReads(itemPointer);
  TransferLog log(memory);
  CmdRead_Click(log, form, dialogs, state);
  if (!FollowsPlan(log.transfers, reads) || form.ListCount(Control::lstItem) != AttrCount ||
      !form.Enabled(Control::CmdSave))
    throw std::runtime_error("the read pass did not fill the window from the planned reads");
  log.transfers.clear();
  CmdSave_Click(log, form, dialogs, state);
  if (!FollowsPlan(log.transfers, RangedWeaponSave(itemPointer)) || dialogs.lastTitle != SavedTitle)
    throw std::runtime_error("the write pass did not make the planned transfers and end in success");
  // The bare writes put back the values that the save wrote.
  const std::vector<Transfer> save = log.transfers;

  std::vector<double> readPass, bareReads, writePass, bareWrites;
  for (int round = 0; round < Rounds; ++round) {
    // Every other round the bare loop goes first, so that neither side always runs on a warmer cache.
    const auto real = [&] {
      readPass.push_back(Time([&] { CmdRead_Click(memory, form, dialogs, state); }));
      writePass.push_back(Time([&] { CmdSave_Click(memory, form, dialogs, state); }));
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
  CloseHandle(process);

  const std::string readCount = std::to_string(reads.size());
  const std::string writeCount = std::to_string(save.size() - 1);
  PrintRatio("read pass, CmdRead_Click through ProcessMemory", readPass, bareReads, PassGoal);
  PrintMedian("read pass, bare loop of the same " + readCount + " ReadProcessMemory", bareReads);
  PrintRatio("write pass, CmdSave_Click through ProcessMemory", writePass, bareWrites, PassGoal);
  PrintMedian(
      "write pass, bare loop of the same " + writeCount + " WriteProcessMemory and 1 ReadProcessMemory",
      bareWrites);
}
