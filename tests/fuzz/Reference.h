#pragma once

// Slow, plainly correct references that the fuzz targets hold the real code against.

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

#include "game/RunTimeError.h"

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
    if (digits.size() > 8 || (digits.size() == 8 && digits[0] > '7')) return Fails(RunTimeErrorKind::Overflow);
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
