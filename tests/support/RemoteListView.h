#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A list view in report view, and its header, in another process, read as a user sees them. Texts are
// UTF-8; rectangles in screen coordinates. Messages that carry a pointer go with a buffer made in the
// list's process, the only one where the list can follow it.

std::vector<std::string> ListViewColumn(HWND list, int column);  // the column's texts, row by row
int ListViewSelection(HWND list);                                // -1 when no row is selected
bool ListViewRowFocused(HWND list, int row);                     // the row has the focus mark
RECT ListViewRowRect(HWND list, int row);
RECT HeaderItemRect(HWND list, int column);
// The header's sort mark on the column: 1 up, -1 down, 0 none.
int SortMark(HWND list, int column);
