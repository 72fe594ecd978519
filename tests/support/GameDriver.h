#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Starts the stand-in game as a separate process and looks into its memory from outside, as the
// editor does.
class GameDriver {
 public:
  // Starts standin.exe from the build's bin folder; `scenario` is the text of a scenario file (empty:
  // the built-in sample items). Waits until the game's window exists and its record addresses are known.
  explicit GameDriver(const std::string& scenario = {});
  ~GameDriver();  // ends the game if it still runs
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  HWND Window() const;
  DWORD ProcessId() const;
  // Game addresses of the records, in scenario order.
  const std::vector<std::uint32_t>& Records() const;

  // What the game's user does, through the game's test messages; each returns when the game has done it.
  void OpenItem(int index);           // opens the details of record `index`: calls the routine
  void SetSlot(std::uint32_t value);  // puts a raw value at 0x48FFF0
  void FreeItem(int index);           // releases record `index`: its address becomes unmapped
  std::uint32_t MoveItem(int index);  // copies record `index` to a new place, frees the old one
  void End();                         // ends the game's process and waits for it

  // The game's memory, read and written from this process.
  std::vector<std::uint8_t> ReadBytes(std::uint32_t address, std::size_t size) const;
  std::int32_t ReadLong(std::uint32_t address) const;
  void WriteBytes(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const;
};
