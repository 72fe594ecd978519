#pragma once

#include <cstdint>
#include <string>

// The game's code and data that the editor finds at fixed addresses. The stand-in names them apart
// from the editor's own constants, so that a wrong address on either side makes the tests fail.
inline constexpr std::uint32_t ItemDetailsRoutine = 0x46624E;  // "open item details", record in ECX
inline constexpr std::uint32_t ItemSlot = 0x48FFF0;            // the game itself never writes it

// Puts the routine at its address and makes its page executable. Returns why the fixed addresses could
// not be had, or the empty text.
std::string PlaceGameCode();

// Calls the routine the way the game does when the player opens an item: record in ECX, the record's
// list position and a view mode on the stack.
void OpenItemDetails(std::uint32_t record, int position);

// Calls the routine as OpenItemDetails does, with position and mode 0, and gives the bytes by which the
// stack pointer moved over the call: 0 when the routine removed its two arguments as it should.
std::int32_t StackMovedByCall(std::uint32_t record);

// Whether the routine's first bytes are no longer those placed, as when the editor's hook is in.
bool RoutineReplaced();

// What the routine's own body does: counts openings and remembers the record shown.
std::uint32_t OpenCount();
std::uint32_t ShownItem();  // 0 before the first opening

std::uint32_t ItemSlotValue();
void SetItemSlotValue(std::uint32_t value);  // for tests only: the game never does this
