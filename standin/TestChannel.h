#pragma once

#include <windows.h>

// How tests drive the stand-in game. Each message goes to the game's main window with SendMessage, so
// that the sender knows the game has done it when the call returns.
enum StandinMessage : UINT {
  // wParam: record position. Calls the item routine with that record, as "查看物品" does.
  // Result: 1, or 0 when there is no such live record.
  StandinOpenItem = WM_APP + 1,
  // wParam: any 32-bit value, put at the item slot 0x48FFF0. Result: 1.
  StandinSetSlot,
  // wParam: record position. Releases the record's memory, so that its address is unmapped.
  // Result: 1, or 0 when there is no such live record.
  StandinFreeItem,
  // wParam: record position. Copies the record to newly allocated memory and releases the old.
  // Result: the new address, or 0 when there is no such live record.
  StandinMoveItem,
  // wParam: MAKEWPARAM(first, second), two record positions. Exchanges what the two records hold, so
  // that each address holds the other item. Result: 1, or 0 when either is no live record.
  StandinSwapItems,
  // Result: how often the routine's own body has run; it stops counting once the editor's hook is in.
  StandinOpenCount,
  // Result: the record that the routine's own body last showed, 0 before the first.
  StandinShownItem,
  // Post it, do not send it: shows a modal message box owned by the game's window, with the style in
  // wParam (MB_*), the text StandinBoxText and the title StandinBoxTitle, so that tests can try their
  // box readers on a box of another process. The game then records the button pressed.
  StandinShowBox,
  // Result: the id of the button that closed the last StandinShowBox box, 0 before.
  StandinBoxAnswer,
  // Result: how many calls the thread of --busy has made, 0 without it.
  StandinBusyCalls,
  // wParam: a code address of the game. Starts a thread of the game there, as the game starts its own.
  // (A thread made from outside with CreateRemoteThread is started under Wine by a signal that can come
  // while the game's thread is inside malloc, which then breaks the game's heap.) Result: the thread's
  // id, 0 when it could not be started.
  StandinStartThread,
};

inline constexpr wchar_t StandinBoxText[] = L"要保存这件物品吗?";
inline constexpr wchar_t StandinBoxTitle[] = L"替身游戏";

// Command line: standin.exe [--scenario FILE] [--addresses FILE] [--busy]
//   --scenario FILE   the records to start with (see standin/Scenario.h) instead of the sample items
//   --addresses FILE  the records' addresses, one per line as 0x%08X, written before the window shows;
//                     with it, failures go to stderr instead of a message box
//   --busy            a thread of the game calls the item routine without pause, with the item opened
//                     last in ECX (the first item before any), and ends the game with StandinStackMoved
//                     when a call comes back with the stack pointer moved. The routine's own body then
//                     runs for it too, so StandinOpenCount counts its calls as well.
inline constexpr wchar_t ScenarioOption[] = L"--scenario";
inline constexpr wchar_t AddressesOption[] = L"--addresses";
inline constexpr wchar_t BusyOption[] = L"--busy";

// Exit codes of a failed start, and of the game that --busy ended.
enum StandinExit : int {
  StandinBadStart = 1,      // bad command line, or an unreadable or malformed scenario
  StandinNoFixedImage = 2,  // the fixed addresses of the game's code and slot could not be had
  StandinNoWindow = 3,      // the window could not be created
  StandinStackMoved = 4,    // a call of the routine by the busy thread came back with the stack moved
  StandinNoBusyThread = 5,  // the busy thread could not be started
};

// The controls of the game's window, for tests that click and type in it.
enum StandinControl : int {
  StandinItemList = 101,  // list box of the records' names; a double click opens the item
  StandinOpenButton,      // "查看物品"
  StandinStatus,          // the player's openings, the item opened last, whether hooked, the slot
  StandinDetails,         // the selected record's fields, refreshed four times a second
};
