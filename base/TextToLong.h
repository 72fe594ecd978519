#pragma once

#include <cstdint>
#include <string_view>

// The program's one conversion of a text to a signed 32-bit integer. Blanks around the number are
// ignored; a decimal number may carry a sign and a fractional part, rounded half to even; "&H" starts
// hexadecimal digits. Throws RunTimeError: TypeMismatch for empty or other text, Overflow outside
// the signed 32-bit range.
std::int32_t TextToLong(std::string_view text);
