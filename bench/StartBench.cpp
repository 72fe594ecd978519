#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/win32/WideText.h"
#include "bench/Figures.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "support/Programs.h"

namespace {

using namespace std::chrono_literals;

// A start under Wine varies by tens of milliseconds with the loader and the server: enough starts that
// the medians of the programs compared settle within a few percent.
constexpr int Starts = 40;
constexpr double StartGoal = 1.25;
// What the editor adds to making its controls should not show.
constexpr double PlainGoal = 1.00;
constexpr DWORD IdleTimeoutMs = 20000;

struct Program {
  std::wstring file;
  std::vector<double> shown;      // µs from CreateProcess to its window shown and the program idle
  std::vector<double> peakBytes;  // PeakWorkingSetSize, read while it still runs
};

struct VisibleSearch {
  DWORD processId;
  bool found = false;
};

BOOL CALLBACK MatchVisible(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<VisibleSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  search.found = owner == search.processId && IsWindowVisible(window);
  return !search.found;
}

bool ShowsWindow(DWORD processId) {
  VisibleSearch search{processId};
  EnumWindows(MatchVisible, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Shown means: a visible top-level window, and the program waiting for input for the first time, so
// that it has painted.
void StartOnce(Program& program, const std::wstring& folder) {
  const double start = Microseconds();
  ChildProcess child(program.file, L"", folder);
  if (WaitForInputIdle(child.Handle(), IdleTimeoutMs) != 0 ||
      !WaitBriefly([&] { return ShowsWindow(child.Id()); }, 20s))
    throw std::runtime_error(Utf8(program.file) + " showed no window");
  program.shown.push_back(Microseconds() - start);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(child.Handle(), &counters, sizeof counters))
    throw std::runtime_error("cannot read the working set of " + Utf8(program.file));
  program.peakBytes.push_back(double(counters.PeakWorkingSetSize));
}

long long FileSize(const std::wstring& file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data))
    throw std::runtime_error("cannot find " + Utf8(file));
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::string Sizes(const char* unit, double scale, double editor, double bare, double plain) {
  char text[200];
  std::snprintf(
      text, sizeof text,
      "Vexmora.exe %.1f %s, BareWindow.exe %.1f %s (ratio %.2f), PlainControls.exe %.1f %s (ratio %.2f)",
      editor / scale, unit, bare / scale, unit, editor / bare, plain / scale, unit, editor / plain);
  return text;
}

}  // namespace

void StartBench() {
  const std::wstring folder = ProgramFolder();
  Program editor{folder + L"\\Vexmora.exe", {}, {}};
  Program bare{folder + L"\\BareWindow.exe", {}, {}};
  Program plain{folder + L"\\PlainControls.exe", {}, {}};
  // A first start of each, not counted, brings the files into the cache.
  Program warmUp[] = {editor, bare, plain};
  for (Program& program : warmUp) StartOnce(program, folder);
  for (int i = 0; i < Starts; ++i)
    for (Program* program : {&editor, &bare, &plain}) StartOnce(*program, folder);
  PrintRatio("start to window shown, Vexmora.exe against BareWindow.exe", editor.shown, bare.shown,
             StartGoal);
  PrintMedian("start to window shown, BareWindow.exe (an empty window)", bare.shown);
  PrintRatio("start to window shown, Vexmora.exe against PlainControls.exe", editor.shown, plain.shown,
             PlainGoal);
  PrintMedian("start to window shown, PlainControls.exe (the same controls made plainly)", plain.shown);
  PrintFact("file size", Sizes("KiB", 1024, double(FileSize(editor.file)), double(FileSize(bare.file)),
                               double(FileSize(plain.file))));
  PrintFact("peak working set, median",
            Sizes("MiB", 1 << 20, Median(editor.peakBytes), Median(bare.peakBytes), Median(plain.peakBytes)));
}
