// Runs the test programs that lie beside it, shows and keeps what they print, and ends with one line
// "tests: N passed, M failed" counted from GoogleTest's summaries. run-tests.cmd calls it:
//
//   test-runner                 what the project's test command runs: the Win32 tests, the end-to-end
//                               tests but the soak, then the soak in five slices
//   test-runner win32           the Win32 tests
//   test-runner e2e [FILTER]    the end-to-end tests, or those that the GoogleTest filter picks
//   test-runner soak K/N        slice K of N of the soak's edits (VEXMORA_SOAK_SLICE)
//
// Each run's output also goes to logs\<name>.txt beside it. A program that ends without its summary,
// or fails without naming a failed case, counts as one failed case. Exit status 0 when something passed
// and nothing failed.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Counts {
  int passed = 0;
  int failed = 0;
  int skipped = 0;
};

struct Run {
  std::wstring log;        // the name of its log
  std::wstring program;    // a file beside the runner
  std::wstring arguments;  // already quoted where needed
  std::wstring slice;      // the soak's slice, K/N, or empty
};

// Slices of the soak, as many as the test command runs side by side.
constexpr int SoakSlices = 5;

std::wstring Folder() {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));
  return self.substr(0, self.find_last_of(L"\\/"));
}

// The number after "[  PASSED  ] " (and the like) at the start of a line, if the line is that summary.
std::optional<int> SummaryCount(const std::string& line, const std::string& head, const std::string& tail) {
  if (line.compare(0, head.size(), head) != 0) return std::nullopt;
  std::size_t end = head.size();
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end == head.size() || line.find(tail, end) != end) return std::nullopt;
  return std::stoi(line.substr(head.size(), end - head.size()));
}

// What the summaries of one program's output say.
struct Summary {
  std::optional<int> passed, failed, skipped;

  void Take(const std::string& line) {
    // "[  PASSED  ] 12 tests.", "[  FAILED  ] 1 test, listed below:", "[  SKIPPED ] 2 tests, listed below:"
    const bool listed = line.find(", listed below:") != std::string::npos;
    if (auto n = SummaryCount(line, "[  PASSED  ] ", " test")) passed = n;
    if (auto n = SummaryCount(line, "[  FAILED  ] ", " test"); n && listed) failed = n;
    if (auto n = SummaryCount(line, "[  SKIPPED ] ", " test"); n && listed) skipped = n;
  }
};

// Runs one program with its output shown, kept in the log and summed up.
Counts RunOne(const std::wstring& folder, const Run& run) {
  const std::wstring program = folder + L"\\" + run.program;
  const std::wstring logPath = folder + L"\\logs\\" + run.log + L".txt";
  SetEnvironmentVariableW(L"VEXMORA_SOAK_SLICE", run.slice.empty() ? nullptr : run.slice.c_str());
  std::printf("== %ls %ls%ls%ls\n", run.program.c_str(), run.arguments.c_str(),
              run.slice.empty() ? L"" : L", slice ", run.slice.c_str());
  std::fflush(stdout);

  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {0, 1, 0};
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = startup.hStdError = writeEnd;
  std::wstring commandLine = L"\"" + program + L"\" " + run.arguments;
  PROCESS_INFORMATION started{};
  const BOOL ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 folder.c_str(), &startup, &started);
  CloseHandle(writeEnd);
  if (!ok) {
    std::printf("cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    CloseHandle(readEnd);
    return {0, 1, 0};
  }
  CloseHandle(started.hThread);

  HANDLE log = CreateFileW(logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  Summary summary;
  std::string line;
  const auto take = [&](const char* bytes, DWORD size) {
    DWORD written = 0;
    WriteFile(console, bytes, size, &written, nullptr);
    if (log != INVALID_HANDLE_VALUE) WriteFile(log, bytes, size, &written, nullptr);
    for (DWORD i = 0; i < size; ++i) {
      if (bytes[i] != '\n') {
        if (bytes[i] != '\r') line += bytes[i];
        continue;
      }
      summary.Take(line);
      line.clear();
    }
  };
  // Read until the program has ended and its output is drained: a program it started and left running
  // may hold the pipe open for much longer.
  char buffer[4096];
  for (bool ended = false;;) {
    DWORD available = 0, got = 0;
    if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr)) break;
    if (available) {
      if (!ReadFile(readEnd, buffer, available < sizeof buffer ? available : sizeof buffer, &got, nullptr))
        break;
      take(buffer, got);
    } else if (ended) {
      break;
    } else {
      ended = WaitForSingleObject(started.hProcess, 20) == WAIT_OBJECT_0;
    }
  }
  summary.Take(line);
  CloseHandle(readEnd);
  if (log != INVALID_HANDLE_VALUE) CloseHandle(log);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD exitCode = 1;
  GetExitCodeProcess(started.hProcess, &exitCode);
  CloseHandle(started.hProcess);

  Counts counts{summary.passed.value_or(0), summary.failed.value_or(0), summary.skipped.value_or(0)};
  if (!summary.passed || (exitCode != 0 && !summary.failed)) {
    std::printf("%ls ended with status %lu without a summary that accounts for it\n", run.program.c_str(),
                exitCode);
    ++counts.failed;
  }
  return counts;
}

int Usage() {
  std::printf("usage: run-tests [win32 | e2e [GOOGLETEST-FILTER] | soak K/N]\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::vector<std::wstring> arguments(argv + 1, argv + argc);
  const Run win32{L"win32", L"win32_tests.exe", L"", L""};
  const auto e2e = [](const std::wstring& filter) {
    return Run{L"e2e", L"e2e_tests.exe", filter.empty() ? L"" : L"\"--gtest_filter=" + filter + L"\"", L""};
  };
  const auto soak = [](const std::wstring& slice) {
    std::wstring name = L"soak-" + slice;
    for (wchar_t& c : name)
      if (c == L'/') c = L'-';
    return Run{name, L"e2e_tests.exe", L"--gtest_filter=Soak.*", slice};
  };
  std::vector<Run> runs;
  if (arguments.empty()) {
    runs = {win32, e2e(L"-Soak.*")};
    for (int k = 0; k < SoakSlices; ++k)
      runs.push_back(soak(std::to_wstring(k) + L"/" + std::to_wstring(SoakSlices)));
  } else if (arguments[0] == L"win32" && arguments.size() == 1) {
    runs = {win32};
  } else if (arguments[0] == L"e2e" && arguments.size() <= 2) {
    runs = {e2e(arguments.size() == 2 ? arguments[1] : L"")};
  } else if (arguments[0] == L"soak" && arguments.size() == 2) {
    runs = {soak(arguments[1])};
  } else {
    return Usage();
  }

  const std::wstring folder = Folder();
  CreateDirectoryW((folder + L"\\logs").c_str(), nullptr);
  Counts total;
  for (const Run& run : runs) {
    const Counts counts = RunOne(folder, run);
    total.passed += counts.passed;
    total.failed += counts.failed;
    total.skipped += counts.skipped;
  }
  if (total.skipped) std::printf("skipped: %d (each with its reason above)\n", total.skipped);
  std::printf("tests: %d passed, %d failed\n", total.passed, total.failed);
  return total.failed == 0 && total.passed > 0 ? 0 : 1;
}
