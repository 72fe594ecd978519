#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "standin/Scenario.h"

class ChildProcess;
class TempFolder;

// Starts the stand-in game as a separate process and looks into its memory from outside, as the
// editor does. Every call that fails to reach the game throws std::runtime_error.
class GameDriver {
 public:
  // Who calls the item routine: the game when the player opens an item, or also a thread of the game
  // that calls it without pause (standin.exe --busy).
  enum class RoutineCalls { OnOpening, WithoutPause };

  // Starts standin.exe from ProgramFolder(); `scenario` is the text of a scenario file (empty: the
  // built-in sample items). Waits until the game's window shows and its record addresses are known.
  explicit GameDriver(const std::string& scenario = {}, RoutineCalls calls = RoutineCalls::OnOpening);
  explicit GameDriver(const std::vector<ScenarioItem>& items, RoutineCalls calls = RoutineCalls::OnOpening);
  ~GameDriver();  // ends the game if it still runs
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  HWND Window() const { return window_; }
  DWORD ProcessId() const;
  // The records as the game started with them, and their game addresses, in scenario order.
  const std::vector<ScenarioItem>& Items() const { return items_; }
  const std::vector<std::uint32_t>& Records() const { return records_; }

  // What the game's user does, through the game's test messages; each returns when the game has done it.
  bool OpenItem(int index);  // opens the details of record `index`: calls the routine; false: no such record
  void SetSlot(std::uint32_t value);  // puts a raw value at 0x48FFF0
  bool FreeItem(int index);           // releases record `index`: its address becomes unmapped
  std::uint32_t MoveItem(int index);  // copies record `index` to a new place, frees the old; the new address
  bool SwapItems(int first, int second);  // each of the two records then holds what the other held
  // What the routine's own body has done: how often it ran, and the record it showed last (0: none).
  std::uint32_t OpenCount() const;
  std::uint32_t ShownItem() const;
  // The calls that the busy thread has made so far.
  std::uint32_t BusyCalls() const;
  // Waits until the busy thread has made `more` calls since; false when the game ends first.
  bool BusyCallsGoOn(std::uint32_t more) const;
  // Starts a thread of the game at a code address of the game; its id, 0 when it could not start.
  DWORD StartThreadAt(std::uint32_t address) const;

  bool Running() const;
  DWORD ExitCode() const;   // STILL_ACTIVE while it runs; StandinStackMoved when the busy thread ended it
  bool Responding() const;  // the game's window answers a message within a few seconds
  void End();               // ends the game's process and waits for it

  // The game's memory, read and written from this process like the editor does.
  // The bytes read; empty when the range cannot be read.
  std::vector<std::uint8_t> ReadBytes(std::uint32_t address, std::size_t size) const;
  std::int32_t ReadLong(std::uint32_t address) const;  // throws when the address cannot be read
  void WriteBytes(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const;
  std::uint32_t Slot() const;  // the value at 0x48FFF0

 private:
  LRESULT Send(UINT message, WPARAM wParam) const;

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<ChildProcess> process_;
  std::vector<ScenarioItem> items_;
  std::vector<std::uint32_t> records_;
  HWND window_ = nullptr;
  HANDLE memory_ = nullptr;
};
