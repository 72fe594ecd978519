#pragma once

// Slow, plainly correct references that the fuzz targets hold the real code against.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/RunTimeError.h"

namespace reference {

// A value, or the failure it must end in.
struct Result {
  std::optional<std::int64_t> value;
  RunTimeErrorKind failure = RunTimeErrorKind::TypeMismatch;
};

inline Result Fails(RunTimeErrorKind kind) { return {std::nullopt, kind}; }

// Whether a string of decimal digits, read as a number, is larger than limit.
inline bool DigitsAbove(std::string digits, std::string limit) {
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.size() != limit.size()) return digits.size() > limit.size();
  return digits > limit;
}

inline Result TextToLong(const std::string& text) {
  static const std::regex hex(R"(^[ \t]*&[Hh]([0-9A-Fa-f]+)[ \t]*$)");
  static const std::regex decimal(R"(^[ \t]*([+-]?)([0-9]*)(?:\.([0-9]*))?[ \t]*$)");
  std::smatch m;
  if (std::regex_match(text, m, hex)) {
    std::string digits = m[1].str();
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 8 || (digits.size() == 8 && digits[0] > '7'))
      return Fails(RunTimeErrorKind::Overflow);
    return {std::stoll(digits.empty() ? "0" : digits, nullptr, 16)};
  }
  if (!std::regex_match(text, m, decimal) || (m[2].length() == 0 && m[3].length() == 0))
    return Fails(RunTimeErrorKind::TypeMismatch);
  const bool negative = m[1] == "-";
  const std::string whole = m[2].length() ? m[2].str() : "0";
  if (DigitsAbove(whole, "2147483648")) return Fails(RunTimeErrorKind::Overflow);
  std::int64_t magnitude = std::stoll(whole);
  // Compare the fraction with one half digit by digit: "5" followed by nothing but zeros is a tie.
  std::string fraction = m[3].str();
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (fraction > "5" || (fraction == "5" && magnitude % 2 == 1)) ++magnitude;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return Fails(RunTimeErrorKind::Overflow);
  return {value};
}

}  // namespace reference

namespace reference {

// The characters of a UTF-8 text, each kept as its bytes; a byte that starts no valid sequence is
// a character of its own.
inline std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) length = 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// p, the 1-based position of the first "-" counted in characters (0 for none); then the last
// (length - p) characters.
inline std::string EntryValueText(const std::string& entry) {
  const std::vector<std::string> characters = Characters(entry);
  std::size_t p = 0;
  for (std::size_t i = 0; i < characters.size() && p == 0; ++i)
    if (characters[i] == "-") p = i + 1;
  std::string rest;
  for (std::size_t i = p; i < characters.size(); ++i) rest += characters[i];
  return rest;
}

// What reading a key gives for a value as the profile function hands it back: at most 1023 bytes,
// without the spaces in front and without any NUL.
inline std::string IniValue(std::string value) {
  value.resize(std::min<std::size_t>(value.size(), 1023));
  value.erase(
      0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
  value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
  return value;
}

}  // namespace reference
