/*
 * Turns a text into a 32-bit integer in one pass over its digits, with a 64-bit running value that
 * is checked against the range only at the end. TextToLong trims the text and picks FromHex or
 * FromDecimal by the prefix. Because the range check comes last, a bad character is reported as
 * TypeMismatch even after too many digits.
 */
#include "base/TextToLong.h"

#include <cstdint>

#include "base/RunTimeError.h"

namespace {

[[noreturn]] void Fail(RunTimeErrorKind kind) { throw RunTimeError(kind); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Magnitudes are kept below this bound, far enough past 2^31 that no step can wrap.
constexpr std::int64_t MagnitudeBound = std::int64_t{1} << 40;

// The digits are read as a plain magnitude without a sign bit: &H7FFFFFFF is the largest accepted,
// and &HFFFFFFFF is an Overflow, not -1.
std::int32_t FromHex(std::string_view digits) {
  if (digits.empty()) Fail(RunTimeErrorKind::TypeMismatch);
  std::int64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) Fail(RunTimeErrorKind::TypeMismatch);
    value = value * 16 + digit;
    // The clamped value still lies above INT32_MAX, so a text of any length ends in Overflow.
    if (value > MagnitudeBound) value = MagnitudeBound;
  }
  if (value > INT32_MAX) Fail(RunTimeErrorKind::Overflow);
  return static_cast<std::int32_t>(value);
}

// Whether the fraction's digits, after the first, hold anything but zeros.
bool AnyNonZero(std::string_view digits) { return digits.find_first_not_of('0') != std::string_view::npos; }

std::int32_t FromDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // One side of the point may be empty: "5." gives 5 and ".5" gives 0, but "." or a lone sign is a
  // TypeMismatch.
  if (whole.empty() && fraction.empty()) Fail(RunTimeErrorKind::TypeMismatch);
  for (char c : whole)
    if (!IsDigit(c)) Fail(RunTimeErrorKind::TypeMismatch);
  for (char c : fraction)
    if (!IsDigit(c)) Fail(RunTimeErrorKind::TypeMismatch);

  std::int64_t magnitude = 0;
  for (char c : whole) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > MagnitudeBound) magnitude = MagnitudeBound;
  }
  // Round half to even: above a half up, below it down, exactly a half to the even neighbour.
  if (!fraction.empty()) {
    const char first = fraction.front();
    // 2.5 stays 2, 3.5 becomes 4 and 2.51 becomes 3. The sign is applied afterwards, so -2.5 gives
    // -2.
    const bool aboveHalf = first > '5' || (first == '5' && AnyNonZero(fraction.substr(1)));
    const bool exactlyHalf = first == '5' && !AnyNonZero(fraction.substr(1));
    if (aboveHalf || (exactlyHalf && magnitude % 2 == 1)) ++magnitude;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Checked after rounding and sign: -2147483648 passes, while 2147483647.5 rounds up to
  // 2147483648 and overflows.
  if (value < INT32_MIN || value > INT32_MAX) Fail(RunTimeErrorKind::Overflow);
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t TextToLong(std::string_view text) {
  text = Trim(text);
  // The prefix must come first, so "-&H10" goes to FromDecimal and fails there at the ampersand.
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h'))
    return FromHex(text.substr(2));
  return FromDecimal(text);
}
