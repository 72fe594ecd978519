/*
 * Runs standin.exe as a child process in a temporary folder and drives it in two ways: window
 * messages make it act and report its counters, while raw bytes go through a process handle. The
 * scenario goes in as a file and the record addresses come back as one, so the constructor waits
 * for the window before it parses them. From then on items_ and records_ run in parallel, entry i
 * of one belonging to entry i of the other, and MoveItem stores a record's new address.
 */
#include "support/GameDriver.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "app/win32/WideText.h"
#include "standin/TestChannel.h"
#include "support/Programs.h"

namespace {

constexpr wchar_t GameClass[] = L"SHADOW_FLARE";
constexpr std::uint32_t GameItemSlot = 0x48FFF0;
// Generous: a loaded machine is slow, and each wait ends as soon as its condition holds.
constexpr auto StartTimeout = std::chrono::seconds(60);
constexpr UINT AnswerMilliseconds = 20000;
constexpr auto BusyTimeout = std::chrono::seconds(5);

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", unsigned(value));
  return text;
}

// Takes one hexadecimal address a line and skips empty lines. With base 16, stoul takes the digits
// with or without a 0x prefix, so "0x00012340" and "12340" both give 0x12340, and it stops at
// whatever follows them, such as a carriage return.
std::vector<std::uint32_t> ParseAddresses(const std::string& text) {
  std::vector<std::uint32_t> addresses;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) addresses.push_back(std::uint32_t(std::stoul(line, nullptr, 16)));
  }
  return addresses;
}

// A scenario of no records would format to the empty text, which means the samples.
std::string ScenarioText(const std::vector<ScenarioItem>& items) {
  if (items.empty()) throw std::invalid_argument("a scenario needs at least one item");
  return FormatScenario(items);
}

}  // namespace

GameDriver::GameDriver(const std::vector<ScenarioItem>& items, RoutineCalls calls)
    : GameDriver(ScenarioText(items), calls) {}

GameDriver::GameDriver(const std::string& scenario, RoutineCalls calls)
    : folder_(std::make_unique<TempFolder>()) {
  const std::wstring addresses = folder_->File(L"addresses.txt");
  const std::wstring errors = folder_->File(L"stderr.txt");
  // Paths are quoted because the temporary folder's path may contain blanks.
  std::wstring arguments = std::wstring(AddressesOption) + L" \"" + addresses + L"\"";
  if (calls == RoutineCalls::WithoutPause) arguments += std::wstring(L" ") + BusyOption;
  if (!scenario.empty()) {
    const std::wstring scenarioFile = folder_->File(L"scenario.txt");
    WriteWholeFile(scenarioFile, scenario);
    arguments += std::wstring(L" ") + ScenarioOption + L" \"" + scenarioFile + L"\"";
  }
  process_ =
      std::make_unique<ChildProcess>(ProgramFolder() + L"\\standin.exe", arguments, folder_->Path(), errors);

  // The game writes its addresses before it creates its window.
  const bool shown = WaitUntil(
      [&] {
        // The wait also ends when the process does, so a game that refuses its scenario fails the
        // test at once instead of after the full timeout.
        window_ = FindProcessWindow(process_->Id(), GameClass, {});
        return (window_ && IsWindowVisible(window_)) || !process_->Running();
      },
      StartTimeout);
  // Tested before `shown`, which is also true when the process ended without showing a window.
  // What the game wrote to stderr then goes into the exception.
  if (!process_->Running()) {
    throw std::runtime_error("standin.exe ended at start with code " + std::to_string(process_->ExitCode()) +
                             ": " + ReadWholeFile(errors));
  }
  if (!shown) throw std::runtime_error("standin.exe showed no window");
  // Parsed only now, so that a bad scenario is the game's to refuse.
  items_ = scenario.empty() ? SampleItems() : ParseScenario(scenario);
  records_ = ParseAddresses(ReadWholeFile(addresses));
  // Equal sizes are what let one index serve both lists.
  if (records_.size() != items_.size())
    throw std::runtime_error("standin.exe wrote a wrong number of addresses");
  memory_ = OpenProcess(PROCESS_ALL_ACCESS, FALSE, process_->Id());
  if (!memory_) throw std::runtime_error("cannot open the game's process");
}

GameDriver::~GameDriver() {
  // The game ends before its handle is closed. The members then go in reverse order of
  // declaration, process_ before folder_, so no running game holds a file open when the folder is
  // deleted.
  End();
  if (memory_) CloseHandle(memory_);
}

DWORD GameDriver::ProcessId() const { return process_->Id(); }

LRESULT GameDriver::Send(UINT message, WPARAM wParam) const {
  DWORD_PTR result = 0;
  // A zero return means that no answer came; the answer itself arrives in `result`, where zero is
  // a valid value. The call returns after the game has handled the message, so its memory can be
  // read right away.
  if (!SendMessageTimeoutW(window_, message, wParam, 0, SMTO_NORMAL, AnswerMilliseconds, &result)) {
    throw std::runtime_error("the game does not answer message " + std::to_string(message));
  }
  return LRESULT(result);
}

bool GameDriver::OpenItem(int index) { return Send(StandinOpenItem, WPARAM(index)) != 0; }

void GameDriver::SetSlot(std::uint32_t value) { Send(StandinSetSlot, WPARAM(value)); }

bool GameDriver::FreeItem(int index) { return Send(StandinFreeItem, WPARAM(index)) != 0; }

bool GameDriver::SwapItems(int first, int second) {
  // Both indexes travel in one value, 16 bits each: first 1 and second 2 give 0x00020001.
  return Send(StandinSwapItems, MAKEWPARAM(first, second)) != 0;
}

std::uint32_t GameDriver::MoveItem(int index) {
  const auto address = std::uint32_t(Send(StandinMoveItem, WPARAM(index)));
  // On a zero answer the known address stays. Otherwise at() throws std::out_of_range for an index
  // outside the list.
  if (address) records_.at(index) = address;
  return address;
}

std::uint32_t GameDriver::OpenCount() const { return std::uint32_t(Send(StandinOpenCount, 0)); }

std::uint32_t GameDriver::ShownItem() const { return std::uint32_t(Send(StandinShownItem, 0)); }

std::uint32_t GameDriver::BusyCalls() const { return std::uint32_t(Send(StandinBusyCalls, 0)); }

DWORD GameDriver::StartThreadAt(std::uint32_t address) const {
  return DWORD(Send(StandinStartThread, address));
}

bool GameDriver::BusyCallsGoOn(std::uint32_t more) const {
  try {
    const std::uint32_t from = BusyCalls();
    // Unsigned subtraction keeps the count right across a wrap: from 0xFFFFFFFE to 1 is 3 calls.
    // The result is also false when fewer than `more` calls come within BusyTimeout.
    return WaitUntil([&] { return BusyCalls() - from >= more; }, BusyTimeout);
  } catch (const std::runtime_error&) {
    // A game that is ending stops answering a moment before its process has ended.
    if (!process_->Wait(BusyTimeout)) throw;
    return false;
  }
}

bool GameDriver::Running() const { return process_->Running(); }

DWORD GameDriver::ExitCode() const { return process_->ExitCode(); }

bool GameDriver::Responding() const {
  DWORD_PTR result;
  // WM_NULL changes nothing in the game, so an answer shows only that its window's thread handles
  // messages.
  return Running() && SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, AnswerMilliseconds, &result);
}

void GameDriver::End() { process_->End(); }

std::vector<std::uint8_t> GameDriver::ReadBytes(std::uint32_t address, std::size_t size) const {
  std::vector<std::uint8_t> bytes(size);
  SIZE_T got = 0;
  const auto from = reinterpret_cast<LPCVOID>(std::uintptr_t{address});
  // A partial read counts as a failure, so the result has either the full size or none.
  if (!ReadProcessMemory(memory_, from, bytes.data(), size, &got) || got != size) return {};
  return bytes;
}

std::int32_t GameDriver::ReadLong(std::uint32_t address) const {
  const std::vector<std::uint8_t> bytes = ReadBytes(address, sizeof(std::int32_t));
  if (bytes.empty()) throw std::runtime_error("cannot read the game's memory at " + Hex(address));
  // Puts the bytes together lowest first: 78 56 34 12 gives 0x12345678. The top byte becomes
  // unsigned before its shift, since 0x80 or more would reach an int's sign bit; the final cast
  // brings negative values back, so FF FF FF FF is -1.
  return std::int32_t(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24);
}

void GameDriver::WriteBytes(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const {
  SIZE_T written = 0;
  const auto to = reinterpret_cast<LPVOID>(std::uintptr_t{address});
  if (!WriteProcessMemory(memory_, to, bytes.data(), bytes.size(), &written) || written != bytes.size()) {
    throw std::runtime_error("cannot write the game's memory at " + Hex(address));
  }
}

std::uint32_t GameDriver::Slot() const { return std::uint32_t(ReadLong(GameItemSlot)); }
