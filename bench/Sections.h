#pragma once

// The parts of the Win32 benchmark, each printing its figures. A part throws std::runtime_error when
// something functional goes wrong; it never fails on a figure.

// A read pass and a write pass of the real handlers through ProcessMemory against the stand-in game,
// against bare loops of the same transfers.
void TransferBench();
// "读取(&R)" pressed in the real window until it is painted, against the same reads and control updates
// done plainly in this process, and against the bare reads and one repaint of the filled window, beside
// what one bare read costs in the same rounds; and whether lstItem is drawn while it fills.
void WindowBench();
// Process start to window shown, file size and peak working set: Vexmora.exe against BareWindow.exe,
// and against PlainControls.exe, which makes the same controls plainly.
void StartBench();
// 1,000 read-and-write cycles in one editor session: time and the editor's handle and object counts.
void GrowthBench();
// The item library's window opened over 2,000 stored items until it is filled and painted, against
// listing its folder and reading each file's section through the same profile function.
void LibraryBench();
// Following the game: the editor's and Wine's server's processor time while the editor follows an idle
// game, against not following; how long an item opened in the game takes to show by itself; and the read
// of a look against the bare reads and one repaint, beside a press that reads another item too.
void FollowBench();
