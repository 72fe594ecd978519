#include "bench/ProcessorTime.h"

#include <cwctype>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/win32/WideText.h"
#include "app/win32/Win32Handles.h"
#include "support/Programs.h"

namespace {

// USER_HZ, which Linux's /proc counts in on every architecture Wine runs on.
constexpr double ClockTicksPerSecond = 100;

// A file of /proc read to its end: its size there is 0.
std::string ReadProcFile(const std::wstring& path) {
  const UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!file.Valid()) return bytes;
  char block[4096];
  DWORD read = 0;
  while (ReadFile(file, block, sizeof block, &read, nullptr) && read > 0) bytes.append(block, read);
  return bytes;
}

// The NUL-separated strings of a process's command line or environment.
std::vector<std::string> Strings(const std::string& block) {
  std::vector<std::string> strings;
  std::istringstream in(block);
  for (std::string item; std::getline(in, item, '\0');) strings.push_back(item);
  return strings;
}

bool SameText(std::string a, std::string b) {
  for (std::string* text : {&a, &b})
    for (char& c : *text) c = char(std::towlower(static_cast<unsigned char>(c)));
  return a == b;
}

// The stat file of the first process of this Wine session whose first word of its command line is
// matched by `first`.
template <typename Match>
std::optional<std::wstring> FindSessionProcess(Match first) {
  const std::string prefix = "WINEPREFIX=" + Utf8(_wgetenv(L"WINEPREFIX") ? _wgetenv(L"WINEPREFIX") : L"");
  WIN32_FIND_DATAW found;
  const UniqueFind search(FindFirstFileW(L"Z:\\proc\\*", &found));
  if (!search.Valid()) return std::nullopt;
  do {
    if (!std::iswdigit(found.cFileName[0])) continue;
    const std::wstring folder = std::wstring(L"Z:\\proc\\") + found.cFileName;
    const std::vector<std::string> command = Strings(ReadProcFile(folder + L"\\cmdline"));
    if (command.empty() || !first(command.front())) continue;
    for (const std::string& variable : Strings(ReadProcFile(folder + L"\\environ")))
      if (variable == prefix) return folder + L"\\stat";
  } while (FindNextFileW(search, &found));
  return std::nullopt;
}

}  // namespace

std::optional<ProcessorTime> ProcessorTime::OfProgram(DWORD processId, const std::wstring& program) {
  ProcessorTime time;
  if (!UnderWine()) {
    time.process_ = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
    return time.process_ ? std::optional(time) : std::nullopt;
  }
  const std::string path = Utf8(program);
  const auto stat = FindSessionProcess([&](const std::string& first) { return SameText(first, path); });
  if (!stat) return std::nullopt;
  time.stat_ = *stat;
  return time;
}

std::optional<ProcessorTime> ProcessorTime::OfWineServer() {
  if (!UnderWine()) return std::nullopt;
  const auto stat = FindSessionProcess(
      [](const std::string& first) { return first.find("wineserver") != std::string::npos; });
  if (!stat) return std::nullopt;
  ProcessorTime time;
  time.stat_ = *stat;
  return time;
}

double ProcessorTime::Seconds() const {
  if (process_) {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process_, &created, &exited, &kernel, &user)) return 0;
    const auto count = [](FILETIME time) {
      return double(time.dwHighDateTime) * 4294967296.0 + time.dwLowDateTime;
    };
    return (count(kernel) + count(user)) / 1e7;
  }
  // The fields after the name in parentheses, which may hold blanks: utime and stime are the 12th and
  // the 13th.
  const std::string stat = ReadProcFile(stat_);
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  double ticks = 0;
  for (int index = 1; index <= 13 && fields >> field; ++index)
    if (index >= 12) ticks += std::stod(field);
  return ticks / ClockTicksPerSecond;
}
