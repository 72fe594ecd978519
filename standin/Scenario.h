#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A record of the stand-in game is larger than the part the editor knows, so that a stray write past
// its last field lands in bytes that a test can check.
inline constexpr std::size_t StandinRecordSize = 1024;

// What a record holds at `offset` where no field is set: F0 to FF over and over, so that a hex dump
// shows where a byte sits and any write outside the fields stands out.
constexpr std::uint8_t FillerByte(std::size_t offset) { return std::uint8_t(0xF0 | (offset & 0x0F)); }

// One record the game starts with: a name for its list and the record's bytes.
struct ScenarioItem {
  std::string name;                 // UTF-8
  std::vector<std::uint8_t> bytes;  // StandinRecordSize bytes

  explicit ScenarioItem(std::string itemName);  // every byte filler
  // Puts a 32-bit value, little-endian, at offset; an offset past the record throws std::out_of_range.
  ScenarioItem& Set(std::size_t offset, std::uint32_t value);
  std::int32_t Long(std::size_t offset) const;
};

// A scenario file, line by line:
//   # comment                 blank lines and lines starting with # are skipped
//   item 长弓                 starts a record; the rest of the line is its name
//   12 0                      OFFSET VALUE: the 4 bytes at OFFSET from the record's start
//   0x90 -25                  decimal or 0x hex; any 32-bit value, -2147483648 to 0xFFFFFFFF
// Bytes that no line sets hold FillerByte.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& what);
  int Line() const { return line_; }

 private:
  int line_;
};

std::vector<ScenarioItem> ParseScenario(std::string_view text);  // throws ScenarioError
// A text that ParseScenario reads back into the same items: one line per 4-byte word that is not filler.
std::string FormatScenario(const std::vector<ScenarioItem>& items);

// The game's own items when no scenario is given: one of each kind, every field set.
std::vector<ScenarioItem> SampleItems();
