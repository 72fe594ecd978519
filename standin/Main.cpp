// The stand-in game: keeps the promises the editor relies on (window, routine, slot, item records) and
// lets tests drive it through the messages of TestChannel.h.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/win32/WideText.h"
#include "standin/BusyThread.h"
#include "standin/GameCode.h"
#include "standin/GameWindow.h"
#include "standin/ItemRecords.h"
#include "standin/Scenario.h"
#include "standin/TestChannel.h"

namespace {

constexpr wchar_t FailureTitle[] = L"ShadowFlare 替身游戏";

// An empty path means that the option was not given: the sample items are used, or no address file
// is written.
struct Options {
  std::wstring scenario;
  std::wstring addresses;
  bool busy = false;
};

// Tests pass --addresses and read stderr; a player sees a message box.
int Fail(const Options& options, const std::string& text, int code) {
  if (!options.addresses.empty()) {
    const std::string line = text + "\n";
    DWORD written;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), DWORD(line.size()), &written, nullptr);
  } else {
    MessageBoxW(nullptr, Wide(text).c_str(), FailureTitle, MB_OK | MB_ICONERROR);
  }
  return code;
}

// The options, or the reason they are wrong.
std::optional<std::string> ReadOptions(Options& options) {
  int count = 0;
  // The whole argument array is one block, released by a single LocalFree on every return path.
  std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(CommandLineToArgvW(GetCommandLineW(), &count),
                                                          &LocalFree);
  // Argument 0 is the program's own name.
  for (int i = 1; i < count; ++i) {
    const std::wstring option = arguments.get()[i];
    if (option == BusyOption) {
      options.busy = true;
      continue;
    }
    std::wstring* value = option == ScenarioOption    ? &options.scenario
                          : option == AddressesOption ? &options.addresses
                                                      : nullptr;
    if (!value) return "未知的参数: " + Utf8(option);
    // Checked before the index moves on, as an option in last place has no argument after it to
    // read.
    if (i + 1 == count) return Utf8(option) + " 后缺少文件名";
    *value = arguments.get()[++i];
  }
  return std::nullopt;
}

std::optional<std::string> ReadFile(const std::wstring& path) {
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
  std::fclose(file);
  return text;
}

bool WriteAddresses(const std::wstring& path, const ItemRecords& records) {
  FILE* file = _wfopen(path.c_str(), L"wb");
  if (!file) return false;
  for (int i = 0; i < records.Count(); ++i) std::fprintf(file, "0x%08X\n", unsigned(records.Address(i)));
  // fclose writes out what is still buffered, so a full disk may show only in its result.
  return std::fclose(file) == 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  Options options;
  if (const auto problem = ReadOptions(options)) return Fail(options, *problem, StandinBadStart);

  std::vector<ScenarioItem> items;
  if (options.scenario.empty()) {
    items = SampleItems();
  } else {
    const auto text = ReadFile(options.scenario);
    if (!text) return Fail(options, "无法读取场景文件 " + Utf8(options.scenario), StandinBadStart);
    try {
      items = ParseScenario(*text);
    } catch (const ScenarioError& error) {
      return Fail(options, error.what(), StandinBadStart);
    }
  }

  // Has to come before the busy thread and the window, since both call the routine at its fixed
  // address.
  if (const std::string problem = PlaceGameCode(); !problem.empty()) {
    return Fail(options, problem, StandinNoFixedImage);
  }
  // Lives until wWinMain returns, and so through the whole message loop in which the window uses
  // it.
  ItemRecords records(items);
  if (!options.addresses.empty() && !WriteAddresses(options.addresses, records)) {
    return Fail(options, "无法写入地址文件 " + Utf8(options.addresses), StandinBadStart);
  }

  // A scenario without items has no record 0; the thread then passes 0 until something is opened.
  if (options.busy && !StartBusyThread(records.Live(0) ? records.Address(0) : 0)) {
    return Fail(options, "无法启动不停调用物品例程的线程", StandinNoBusyThread);
  }

  HWND window = CreateGameWindow(instance, records);
  if (!window) return Fail(options, "无法创建游戏窗口", StandinNoWindow);
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 on an error; the loop ends on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Gives this ordinary window the keyboard handling of a dialog, such as Tab between controls.
    // A message it reports as handled has been dispatched already and must not be dispatched
    // twice.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
