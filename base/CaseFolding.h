#pragma once

#include <string>
#include <string_view>

// Names that the system compares without regard to case: the keys of profile files and the names of
// files. NTFS compares two names by putting each UTF-16 unit through its table of capitals, which is
// Unicode's simple uppercase mapping: "ａ" and "Ａ", "ä" and "Ä", "ω" and "Ω" are one name, "ß" and "SS"
// two. Texts are UTF-8.

// The name with the case of its letters folded, so that two names the system takes as one fold alike.
std::string Folded(std::string_view name);
// Whether the system takes the two names as one.
bool SameIgnoringCase(std::string_view a, std::string_view b);
