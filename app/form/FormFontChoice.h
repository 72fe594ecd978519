#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The window's sizes are stored for 9-point SimSun: Chinese characters 180 twips wide, every other
// character 90 twips, a line 180 twips high. Where SimSun is missing, the window takes the font that
// keeps those widths, so that whatever fits in a box with SimSun fits there too.

// What a face measures at one character height, in pixels.
struct FontMeasures {
  int digitWidth;    // the widest of the digits and the minus sign
  int chineseWidth;  // the widest of the window's Chinese characters
};

// Measures a face at a character height in pixels; nothing when the face cannot be had as itself or
// lacks Chinese characters.
using FontMeasure = std::function<std::optional<FontMeasures>(const std::string& face, int height)>;

// A face (UTF-8) and its character height in pixels, the em square without internal leading.
struct FontPick {
  std::string face;
  int height;

  bool operator==(const FontPick&) const = default;
};

// SimSun's character height, and the widths its digits and Chinese characters have, at `dpi`.
int SimSunHeight(int dpi);
int SimSunDigitWidth(int dpi);
int SimSunChineseWidth(int dpi);

// Picks the window's font from `faces`, the installed families that hold Chinese characters: of the
// faces that keep SimSun's widths at some size no smaller than three quarters of SimSun's, the one
// that does so at the largest size, SimSun and NSimSun first among equals. Nothing when none does.
std::optional<FontPick> ChooseFormFont(const std::vector<std::string>& faces, int dpi,
                                       const FontMeasure& measure);
