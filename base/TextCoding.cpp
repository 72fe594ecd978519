/*
 * Converts whole texts between UTF-8 and UTF-16 by way of single code points. Utf16 lets Decode
 * move its index through the bytes and writes one unit or a surrogate pair for each result; Utf8
 * joins the pairs itself and hands each code point to Encode. Bad input does not stop a
 * conversion: it turns into Replacement and the loop goes on.
 */
#include "base/TextCoding.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at `at`, which moves past it.
char32_t Decode(std::string_view utf8, std::size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(utf8[at++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t point = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1, point = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, point = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, point = lead & 0x07, least = 0x10000;
  } else {
    return Replacement;
  }
  for (int k = 0; k < length; ++k) {
    // The byte that breaks a sequence is not consumed, so it is decoded afresh: E4 41 gives U+FFFD
    // and then A.
    if (at >= utf8.size() || !IsContinuation(static_cast<unsigned char>(utf8[at]))) return Replacement;
    point = point << 6 | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // An overlong form is caught by its value: C0 80 yields 0, below the least 0x80 for two bytes.
  return point < least || point > 0x10FFFF || surrogate ? Replacement : point;
}

void Encode(char32_t point, std::string& utf8) {
  if (point < 0x80) {
    utf8 += char(point);
  } else if (point < 0x800) {
    utf8 += char(0xC0 | point >> 6);
    utf8 += char(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    utf8 += char(0xE0 | point >> 12);
    utf8 += char(0x80 | (point >> 6 & 0x3F));
    utf8 += char(0x80 | (point & 0x3F));
  } else {
    utf8 += char(0xF0 | point >> 18);
    utf8 += char(0x80 | (point >> 12 & 0x3F));
    utf8 += char(0x80 | (point >> 6 & 0x3F));
    utf8 += char(0x80 | (point & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string Utf16(std::string_view utf8) {
  std::u16string utf16;
  utf16.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t point = Decode(utf8, at);
    if (point < 0x10000) {
      utf16 += char16_t(point);
    } else {
      // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten,
      // 0x200, give DE00.
      utf16 += char16_t(0xD800 + ((point - 0x10000) >> 10));
      utf16 += char16_t(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
  }
  return utf16;
}

std::string Utf8(std::u16string_view utf16) {
  std::string utf8;
  // Three bytes per unit is the most needed, since a pair takes four bytes for its two units.
  utf8.reserve(utf16.size() * 3);
  for (std::size_t at = 0; at < utf16.size(); ++at) {
    const char16_t unit = utf16[at];
    char32_t point = unit;
    if (IsHighSurrogate(unit) && at + 1 < utf16.size() && IsLowSurrogate(utf16[at + 1]))
      point = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[++at] - 0xDC00);
    else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
      point = Replacement;
    Encode(point, utf8);
  }
  return utf8;
}
