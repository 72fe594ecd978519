#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library/LibraryPlatform.h"

// An item's name is its file's name without the extension, so it must be a name Windows takes for a
// file on every version the program runs on.
inline constexpr int ItemNameMaxLength = 64;  // characters

// The message for the first rule the name breaks, nothing for a good name: empty, longer than
// ItemNameMaxLength, holding \ / : * ? " < > | or a control character, one of Windows' reserved names
// (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM and LPT with 0 to 9, ¹, ² or ³) with or without an extension,
// ending in a dot or a blank.
std::optional<std::string_view> NameProblem(std::string_view name);

// The name a store proposes: the kind, the colour and the time, "武器 金色 2026-12-25 10-30-05"; without a
// colour, as a part of an item pasted may be, the kind and the time.
std::string DefaultItemName(std::int32_t kind, std::optional<std::int32_t> colour, const LocalTime& time);

std::string ItemFileName(std::string_view name);
// The item's name for a file of the library, nothing for a file whose name does not end in ".ini".
std::optional<std::string> ItemNameOf(std::string_view fileName);
