#pragma once

#include <cstdint>

// A thread of the game that calls the item routine without pause, as a game thread may while the editor
// patches it. Each call passes the record the player opened last in ECX (the first record before any
// opening), so that the item slot keeps meaning what the player opened last. A call that comes back
// with the stack pointer moved ends the game at once with StandinStackMoved.

// Starts the thread, passing firstRecord until the player opens an item; false when it cannot start.
bool StartBusyThread(std::uint32_t firstRecord);

// The record that the thread passes from now on: the one the player has just opened.
void FollowOpenedItem(std::uint32_t record);

// The calls that the thread has made, 0 when it does not run.
std::uint32_t BusyCalls();
