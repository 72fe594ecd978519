// The window-free logic's own cost: the handlers over a game memory and a window that are plain values,
// so that what is left is the logic. Prints Google Benchmark's table, then one median line each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "app/form/StoredControls.h"
#include "app/form/ValueMarks.h"
#include "base/TextToLong.h"
#include "bench/Catalogues.h"
#include "bench/Edits.h"
#include "bench/Figures.h"
#include "bench/QuietDialogs.h"
#include "bench/TransferPlan.h"
#include "game/Hook.h"
#include "item/AttrEntry.h"
#include "item/ItemMessages.h"
#include "item/ItemReading.h"
#include "item/ItemRecord.h"
#include "item/ItemWriting.h"
#include "item/UndoSave.h"

namespace {

constexpr GameAddress ItemPointer = 0x01200000;
constexpr std::int32_t BowClass = 4;
constexpr int Repetitions = 10;

// A game whose memory is one item record and the item slot, both plain bytes in this process. The
// record is a bow with every field set, so that a pass takes the longest road: 78 reads, 75 writes.
class FlatMemory : public GameMemory {
 public:
  FlatMemory() : record_(ItemRecordSize) {
    Set(ItemKindOffset, Weapon);
    Set(WeaponClassOffset, BowClass);
    Set(ColorIndexOffset, 2);
    for (int slot = 0; slot < BaseStatCount; ++slot) Set(BaseStatOffset + BaseStatStride * slot, 100 + slot);
    for (int index = 0; index < AttrCount; ++index)
      Set(WeaponAttrStart + AttrStride * index, index % 2 ? -index * 37 : index * 1013);
    Set(ArrowHeadOffset, 2);
    Set(ArrowPatternOffset, 4);
    Set(ArrowSpeedOffset, 12);
    Set(ArrowPierceOffset, 1);
  }

  bool ReadLong(GameAddress address, std::int32_t& destination) override {
    if (address == ItemPtrSlot) {
      destination = ItemPointer;
      return true;
    }
    std::uint8_t* field = At(address);
    if (!field) return false;
    std::memcpy(&destination, field, sizeof destination);
    return true;
  }
  bool ReadByte(GameAddress address, std::uint8_t& destination) override {
    std::uint8_t* field = At(address);
    if (field) destination = *field;
    return field != nullptr;
  }
  bool ReadBytes(GameAddress address, std::span<std::uint8_t> destination) override {
    std::uint8_t* block = At(address, destination.size());
    if (block) std::memcpy(destination.data(), block, destination.size());
    return block != nullptr;
  }
  bool WriteLong(GameAddress address, std::int32_t value) override {
    std::uint8_t* field = At(address);
    if (!field) return false;
    std::memcpy(field, &value, sizeof value);
    return true;
  }
  bool WriteByte(GameAddress address, std::int32_t value) override {
    std::uint8_t* field = At(address);
    if (field) *field = std::uint8_t(value);
    return field != nullptr;
  }
  CodeByteWrite WriteCodeByte(GameAddress address, std::int32_t value) override {
    return {WriteByte(address, value), true};
  }

 private:
  void Set(std::int32_t offset, std::int32_t value) { std::memcpy(&record_[offset], &value, sizeof value); }
  std::uint8_t* At(GameAddress address, std::size_t size = 4) {
    const std::int64_t offset = std::int64_t{address} - ItemPointer;
    if (offset < 0 || offset + std::int64_t(size) > std::int64_t(record_.size())) return nullptr;
    return &record_[offset];
  }

  std::vector<std::uint8_t> record_;
};

// A game process that keeps running: the handlers never have to detach from it, and never attach.
class RunningGame : public GamePlatform {
 public:
  PlatformHandle FindWindowA(std::string_view, std::string_view) override { return 0; }
  void GetWindowThreadProcessId(PlatformHandle, std::uint32_t&) override {}
  PlatformHandle OpenProcess(std::uint32_t, bool, std::uint32_t) override { return 0; }
  void CloseHandle(PlatformHandle) override {}
  bool ProcessEnded(PlatformHandle) override { return false; }
  std::uint32_t ProcessId(PlatformHandle) override { return 0; }
  std::uint32_t CurrentProcessId() override { return 1; }
  std::optional<std::vector<std::uint32_t>> ThreadIds(PlatformHandle) override { return std::nullopt; }
  PlatformHandle OpenThread(std::uint32_t) override { return 0; }
  bool SuspendThread(PlatformHandle) override { return false; }
  void ResumeThread(PlatformHandle) override {}
  std::optional<std::uint32_t> InstructionPointer(PlatformHandle) override { return std::nullopt; }
  void FlushInstructionCache(PlatformHandle, std::uint32_t, std::uint32_t) override {}
  void Pause() override {}
};

// The window as a read of the bow leaves it, and whether that read made the planned transfers.
struct ReadBow {
  RunningGame platform;
  GameProcess hGameProcess{platform};
  FlatMemory memory;
  StoredControls form;
  QuietDialogs dialogs;
  ItemState state;
  SaveHistory history;
  bool followedPlan = false;

  void Read(GameMemory& through) { Run(CmdRead_Click, through); }
  void Save(GameMemory& through) { Run(CmdSave_Click, through); }
  void Undo(GameMemory& through) { Run(UndoLastSave, through); }
  template <class Handler>
  void Run(Handler handler, GameMemory& through) {
    GameSession game{platform, hGameProcess, through, state, history};
    handler(game, form, dialogs);
  }

  ReadBow() {
    hGameProcess.Attach(1);
    FillCatalogues(form);
    TransferLog log(memory);
    Read(log);
    followedPlan = FollowsPlan(log.transfers, RangedWeaponReads(ItemPointer)) &&
                   form.ListCount(Control::lstItem) == AttrCount && form.Enabled(Control::CmdSave) &&
                   form.Enabled(Control::frmBow);
  }
};

void ReadPass(benchmark::State& run) {
  ReadBow bow;
  if (!bow.followedPlan) run.SkipWithError("the read pass did not fill the window from the planned reads");
  for (auto _ : run) bow.Read(bow.memory);
}

// A save that changes every field and keeps its entry. The record gets back the values read after each
// one (a copy of its bytes, a few dozen nanoseconds), so that the next save changes them again, and the
// entry is dropped, so that the history does not grow with the iterations.
void WritePass(benchmark::State& run) {
  ReadBow bow;
  const FlatMemory asRead = bow.memory;
  ChangeEveryField(bow.form);
  TransferLog log(bow.memory);
  bow.Save(log);
  if (!bow.followedPlan || !FollowsPlan(log.transfers, RangedWeaponSave(ItemPointer)) ||
      bow.dialogs.lastTitle != SavedTitle || bow.history.Empty())
    run.SkipWithError("the write pass did not make the planned transfers, keep its entry and end in success");
  for (auto _ : run) {
    bow.memory = asRead;
    bow.Save(bow.memory);
    bow.history.DropNewest();
  }
}

// A save that changes every field, and taking it back.
void SaveAndUndo(benchmark::State& run) {
  ReadBow bow;
  ChangeEveryField(bow.form);
  bow.Save(bow.memory);
  TransferLog log(bow.memory);
  bow.Undo(log);
  if (!bow.followedPlan || !FollowsPlan(log.transfers, RangedWeaponUndo(ItemPointer)) ||
      bow.dialogs.lastTitle != UndoneTitle || !bow.history.Empty())
    run.SkipWithError("the undo pass did not make the planned transfers and end in success");
  for (auto _ : run) {
    bow.Save(bow.memory);
    bow.Undo(bow.memory);
  }
}

// The same reads with nothing around them: what the transfers of this fake memory cost.
void BareReads(benchmark::State& run) {
  FlatMemory memory;
  const std::vector<GameAddress> reads = RangedWeaponReads(ItemPointer);
  std::int32_t value = 0;
  for (auto _ : run) {
    for (GameAddress address : reads) memory.ReadLong(address, value);
    benchmark::DoNotOptimize(value);
  }
}

void Transfers(FlatMemory& memory, const std::vector<Transfer>& transfers, std::vector<std::uint8_t>& space) {
  for (const Transfer& transfer : transfers) {
    if (transfer.direction == Transfer::Read)
      memory.ReadBytes(transfer.address, std::span(space.data(), transfer.size));
    else
      memory.WriteLong(transfer.address, transfer.value);
  }
  benchmark::DoNotOptimize(space.data());
}

void BareSave(benchmark::State& run) {
  FlatMemory memory;
  const std::vector<Transfer> save = RangedWeaponSave(ItemPointer);
  std::vector<std::uint8_t> space(ItemRecordSize);
  for (auto _ : run) Transfers(memory, save, space);
}

void BareSaveAndUndo(benchmark::State& run) {
  FlatMemory memory;
  const std::vector<Transfer> save = RangedWeaponSave(ItemPointer);
  const std::vector<Transfer> undo = RangedWeaponUndo(ItemPointer);
  std::vector<std::uint8_t> space(ItemRecordSize);
  for (auto _ : run) {
    Transfers(memory, save, space);
    Transfers(memory, undo, space);
  }
}

// Every mark, as each key typed into a box and each handler takes them: the box holds a changed number,
// so that its mark is worked out in full each time.
void MarksOfEveryValue(benchmark::State& run) {
  ReadBow bow;
  ValueMarks marks(bow.form, bow.state);
  bow.form.SetText(txtItemNum(0), "250");
  if (!bow.followedPlan || marks.Update().size() != 1) run.SkipWithError("one value was to be marked");
  for (auto _ : run) benchmark::DoNotOptimize(marks.Update());
}

struct TextCase {
  const char* name;
  const char* text;
};
constexpr TextCase TextCases[] = {
    {"decimal", "123456"},
    {"blanks and fraction", "  -7.5 "},
    {"hexadecimal", "&H7FFFFFFF"},
};

void ConvertText(benchmark::State& run, const char* text) {
  for (auto _ : run) benchmark::DoNotOptimize(TextToLong(text));
}

void MakeEntry(benchmark::State& run) {
  for (auto _ : run) benchmark::DoNotOptimize(AttrEntry(AttrCount - 1, "-123456"));
}

void TakeEntryValue(benchmark::State& run) {
  const std::string entry = AttrEntry(3, "-120");
  for (auto _ : run) benchmark::DoNotOptimize(EntryValue(entry));
}

// Google Benchmark's own table, and for each benchmark one line of its median over the repetitions.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text: the figures go into logs and the README.
  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_.push_back({run.run_name.function_name + Arguments(run), Micros(run), run.repetitions});
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Median& median : medians_)
      PrintFact(median.name,
                "median " + Fixed(median.micros) + " µs (n=" + std::to_string(median.runs) + " runs)");
  }

 private:
  struct Median {
    std::string name;
    double micros;
    std::int64_t runs;
  };
  static std::string Arguments(const Run& run) {
    return run.run_name.args.empty() ? "" : "/" + run.run_name.args;
  }
  static double Micros(const Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
  }
  static std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
  }

  std::vector<Median> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  const auto add = [](benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
  };
  add(benchmark::RegisterBenchmark("read pass", ReadPass));
  add(benchmark::RegisterBenchmark("read pass, bare reads", BareReads));
  add(benchmark::RegisterBenchmark("write pass", WritePass));
  add(benchmark::RegisterBenchmark("write pass, bare transfers", BareSave));
  add(benchmark::RegisterBenchmark("save and undo", SaveAndUndo));
  add(benchmark::RegisterBenchmark("save and undo, bare transfers", BareSaveAndUndo));
  for (const TextCase& textCase : TextCases)
    add(benchmark::RegisterBenchmark((std::string("TextToLong ") + textCase.name).c_str(), ConvertText,
                                     textCase.text));
  add(benchmark::RegisterBenchmark("marks of every value", MarksOfEveryValue));
  add(benchmark::RegisterBenchmark("AttrEntry", MakeEntry));
  add(benchmark::RegisterBenchmark("EntryValue", TakeEntryValue));

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
