#include "app/form/ForumAddress.h"

#include <string_view>

namespace {

// Bytes that may not stand as they are in an address handed on to the browser.
bool NeedsEncoding(unsigned char byte) {
  constexpr std::string_view unsafe = " \"<>\\^`{|}";
  return byte < 0x21 || byte > 0x7E || unsafe.find(char(byte)) != std::string_view::npos;
}

}  // namespace

std::string ShellUrl(std::string_view address) {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  std::string url;
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (NeedsEncoding(byte)) {
      url += '%';
      url += hexDigits[byte >> 4];
      url += hexDigits[byte & 0xF];
    } else {
      url += c;
    }
  }
  return url;
}
