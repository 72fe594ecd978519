#pragma once

#include <string>
#include <string_view>

// Replaces the file at `path` with `bytes`, or leaves it as it was: the bytes go into a copy beside it
// under a name that no file has (claimed with CREATE_NEW, so that no file of the player's is ever
// touched), are flushed to the disk, and the copy is moved over the file in one step. False when any step
// fails; the copy is then removed.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);
