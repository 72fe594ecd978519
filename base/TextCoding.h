#pragma once

#include <string>
#include <string_view>

// The program's texts are UTF-8; the system's wide functions take UTF-16. A sequence that is not valid
// in its encoding (a stray byte, a lone surrogate) becomes U+FFFD, as the system converts it.
std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);
