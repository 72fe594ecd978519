#pragma once

// What the writing and template tests share: the stand-in game and the editor attached to it, reading
// an item as a user does, and the game's records as bytes.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EditorSteps.h"
#include "item/ItemRecord.h"
#include "standin/Scenario.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"

namespace saving {

using steps::EffectTimeout;

using Bytes = std::vector<std::uint8_t>;

// A weapon, armour or accessory with every field that its kind has set: colour 1, base stats `seed` + slot
// (weapons and armour), attribute h `seed` + h with the odd ones negative. Other bytes hold filler.
ScenarioItem Equipment(std::string name, ItemKind kind, std::int32_t seed);

// The game started with `items` and the editor attached to it; `directory` and `workingDirectory` are
// the EditorDriver's. Every step that does not take effect throws std::runtime_error.
class SavingSession {
 public:
  explicit SavingSession(const std::vector<ScenarioItem>& items, const std::string& directory = {},
                         const std::string& workingDirectory = {});

  // Opens record `item` in the game and presses "读取(&R)"; returns once the window shows it.
  void Read(int item);
  // Clicks a button and waits for the box that it opens.
  std::optional<EditorDriver::Box> Press(Control button);
  // Double-clicks attribute entry `index` and confirms `value` in the input box.
  void EditEntry(int index, const std::string& value);
  // Returns once the editor has handled everything before and waits for input again, so that a state
  // that must not change can be checked.
  void Idle() const;
  // The record's StandinRecordSize bytes as the game holds them now; all records, in scenario order.
  Bytes Record(int item) const;
  std::vector<Bytes> Records() const;

  GameDriver game;
  EditorDriver editor;
};

// Puts a 32-bit value, little-endian, at `offset`.
Bytes& Put(Bytes& bytes, std::size_t offset, std::int32_t value);
// Where `got` differs from `want`, one line per run of differing bytes; empty when they agree.
std::string Differences(const Bytes& want, const Bytes& got);
std::string Differences(const std::vector<Bytes>& want, const std::vector<Bytes>& got);

}  // namespace saving
