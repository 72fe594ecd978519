#pragma once

// The steps of the end-to-end tests: what a user does with the editor and the stand-in game (attach,
// read, press, answer boxes, edit an entry), each checked as the user would see it, and the game's
// records as bytes. Every step that does not take effect throws std::runtime_error.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "item/ItemRecord.h"
#include "standin/Scenario.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"
#include "ui/FormControls.h"

namespace steps {

using Box = EditorDriver::Box;
using Bytes = std::vector<std::uint8_t>;

// How long an effect that must come is waited for: generous, since a loaded machine is slow and the
// wait ends as soon as the effect shows.
inline constexpr auto EffectTimeout = std::chrono::seconds(20);
// How long the editor is watched for an exit or a change that must not come, where what would cause it
// cannot be awaited. Too short a watch can only let a fault pass, never fail a test.
inline constexpr auto QuietPeriod = std::chrono::milliseconds(500);

// How a button is pressed: a posted BM_CLICK, a real mouse click, or its access key with Alt.
enum class Pressing { Message, Mouse, AccessKey };

// Whether "初始化(&I)", "读取(&R)", "保存(&S)" and the item frame are enabled: what the window lets the
// user do next.
struct Buttons {
  bool init, read, save, frame;
  bool operator==(const Buttons&) const = default;
};
inline constexpr Buttons NotAttached{true, false, false, false};
inline constexpr Buttons Attached{false, true, false, false};
inline constexpr Buttons ItemOpen{false, true, true, true};
std::ostream& operator<<(std::ostream& out, const Buttons& buttons);

// The buttons once they show `expected`, or as they stand when EffectTimeout has passed: a handler
// changes them one after the other, so that one changed does not mean that the others have.
Buttons SettledButtons(const EditorDriver& editor, const Buttons& expected);

// Presses a button; returns at once, the press is handled asynchronously.
void Push(EditorDriver& editor, Control button, Pressing how = Pressing::Message);

// Presses "初始化(&I)" with the game running and closes the success box; returns once "读取(&R)" is enabled.
void Attach(EditorDriver& editor);

// Presses "读取(&R)" for a read that must succeed; returns once the window shows the item and its frame
// is open.
void Read(EditorDriver& editor, Pressing how = Pressing::Message);
// Opens record `index` in the game and reads it into the editor.
void OpenAndRead(GameDriver& game, EditorDriver& editor, int index, Pressing how = Pressing::Message);

// Presses a button and waits for the box it shows; nothing when none comes.
std::optional<Box> Press(EditorDriver& editor, Control button);
// Presses a key with a modifier (Ctrl+Z, Ctrl+L) and waits for the box it brings; nothing when none
// comes. On a loaded machine a box that has just closed can keep the keys from the window for a moment:
// a user who sees nothing happen presses the key again.
std::optional<Box> KeyForBox(EditorDriver& editor, WORD modifier, WORD key);
// Presses a template button and answers its question with Yes; the box that follows.
std::optional<Box> PressAndConfirm(EditorDriver& editor, Control button);
// Closes the box with OK; true when no other box follows it.
bool CloseLast(EditorDriver& editor, const Box& box);
// Once the editor answers again: true when it shows no box, not even one about to show. For the boxes
// that follow a box closed, a handler that ran or real input (which the driver returns from only once
// the editor has read it); not after a posted click, which may still be on its way.
bool NoBox(const EditorDriver& editor);
// The editor still runs, answers messages and shows no box.
bool Answers(const EditorDriver& editor);

// Double-clicks attribute entry `index` and confirms `value` in the input box; returns once the box is
// closed.
void EditEntry(EditorDriver& editor, int index, const std::string& value);

// The game started with `items` and the editor attached to it; `directory` and `workingDirectory` are
// the EditorDriver's.
struct Session {
  explicit Session(const std::vector<ScenarioItem>& items, const std::string& directory = {},
                   const std::string& workingDirectory = {});

  GameDriver game;
  EditorDriver editor;
};

// A weapon, armour or accessory with every field that its kind has set: colour 1, base stats `seed` + slot
// (weapons and armour), attribute h `seed` + h with the odd ones negative. Other bytes hold filler.
ScenarioItem Equipment(std::string name, ItemKind kind, std::int32_t seed);

// Three records with every field a value of its own: a ranged weapon (class 4, colour 2, base stats
// 100 + slot, attributes 1000 + h, every arrow field set), an armour (colour 1, base stats 200 + slot,
// attributes 2000 + h) and an accessory (colour 3, attributes -3000 - h).
enum SampleRecord { BowRecord, ArmourRecord, RingRecord };
std::vector<ScenarioItem> BowArmourRing();

// The attribute entry that lstItem shows for `value`; the 47 entries of the attribute block that starts
// at `attrStart` in the record; the entries of 47 values.
std::string EntryOf(int attr, std::int32_t value);
std::vector<std::string> EntriesOf(const ScenarioItem& item, std::int32_t attrStart);
std::vector<std::string> EntriesOf(const std::vector<std::int32_t>& values);

// The record's StandinRecordSize bytes as the game holds them now, empty when its memory cannot be
// read; all records, in scenario order.
Bytes RecordBytes(const GameDriver& game, int index);
std::vector<Bytes> AllRecords(const GameDriver& game);

// A 32-bit value, little-endian, at `offset`.
std::int32_t LongAt(const Bytes& bytes, std::size_t offset);
Bytes& Put(Bytes& bytes, std::size_t offset, std::int32_t value);

// The record `target` once the fields of `source` are put in, as the library applies an item: those
// that both shapes have, or their attributes alone.
Bytes Applied(Bytes target, ItemShape targetShape, const Bytes& source, ItemShape sourceShape,
              bool attrsOnly);

// Where `got` differs from `want`, one line per run of differing bytes; empty when they agree.
std::string Differences(const Bytes& want, const Bytes& got);
std::string Differences(const std::vector<Bytes>& want, const std::vector<Bytes>& got);

}  // namespace steps
