/*
 * Runs 1000 read-and-save cycles on one editor session and compares the last hundred with the
 * first, to show whether the editor slows down as it runs. Each cycle's time and that of the read
 * inside it go into two parallel lists. The editor's process counts are taken after attaching,
 * after the first cycle and after the last. Timings are printed only once the game's memory
 * confirms the final save.
 */
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/EditorSession.h"
#include "bench/Figures.h"
#include "bench/ProcessCounts.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "item/ItemRecord.h"

namespace {

constexpr int Cycles = 1000;
constexpr int Hundred = 100;
constexpr double GrowthGoal = 1.00;
constexpr int BowRecord = 0;

// The range must lie within samples; nothing here checks it.
std::vector<double> Slice(const std::vector<double>& samples, int first, int count) {
  return {samples.begin() + first, samples.begin() + first + count};
}

std::string ByHundred(const std::vector<double>& samples) {
  std::string medians;
  // Only full hundreds get a median: 1000 samples give ten, and a shorter rest would be left out.
  for (int first = 0; first + Hundred <= int(samples.size()); first += Hundred) {
    char median[32];
    std::snprintf(median, sizeof median, "%s%.0f", first ? " " : "", Median(Slice(samples, first, Hundred)));
    medians += median;
  }
  return medians;
}

}  // namespace

void GrowthBench() {
  PrintFact("process counts", CountSources());
  // A failed check is only reported; the timings do not depend on the counts, so the run goes on.
  if (!CountsSeeNewObjects())
    PrintFact("process counts",
              "NOT TRUSTWORTHY: objects made in this process for a check were not all seen");

  EditorSession session;
  const HANDLE editor =
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, session.editor.ProcessId());
  if (!editor) throw std::runtime_error("cannot open the editor's process");
  const ProcessCounts attached = CountsOf(editor);
  ProcessCounts afterFirst;

  // Each cycle types a new first base stat, so that every save carries a change into the game.
  std::vector<double> cycles, reads;
  for (int cycle = 0; cycle < Cycles; ++cycle) {
    cycles.push_back(Time([&] {
      reads.push_back(Time([&] { session.Read(); }));
      session.editor.SetText(txtItemNum(0), std::to_string(cycle));
      session.Save();
    }));
    // Counted outside the timed lambda, so that the first cycle's sample does not include it.
    if (cycle == 0) afterFirst = CountsOf(editor);
  }
  const ProcessCounts last = CountsOf(editor);
  CloseHandle(editor);
  const std::uint32_t firstStat = session.game.Records().at(BowRecord) + BaseStatOffset;
  // The cycles type 0 to 999, so the record must end with 999.
  if (session.game.ReadLong(firstStat) != Cycles - 1)
    throw std::runtime_error("the last save did not reach the game");

  const int lastHundred = Cycles - Hundred;
  PrintMedian("growth, read-and-write cycle, first 100", Slice(cycles, 0, Hundred));
  PrintRatio("growth, read-and-write cycle, last 100 against first 100", Slice(cycles, lastHundred, Hundred),
             Slice(cycles, 0, Hundred), GrowthGoal);
  PrintRatio("growth, of it the read press, last 100 against first 100", Slice(reads, lastHundred, Hundred),
             Slice(reads, 0, Hundred), GrowthGoal);
  PrintFact("growth, cycle medians by hundred (µs)", ByHundred(cycles));
  PrintFact("growth, read press medians by hundred (µs)", ByHundred(reads));
  PrintFact("growth, editor after attaching", Describe(attached));
  PrintFact("growth, editor after cycle 1", Describe(afterFirst));
  PrintFact("growth, editor after cycle " + std::to_string(Cycles), Describe(last));
}
