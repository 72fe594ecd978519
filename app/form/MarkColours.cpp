/*
 * Decides the text colour of a marked value: MarkColour measures a dark and a light shade against
 * the ground by ContrastRatio, which rests on Luminance and Linear, and keeps the better one if it
 * is readable.
 */
#include "app/form/MarkColours.h"

#include <cmath>

namespace {

// A dark shade for the usual light grounds and a light one for dark grounds.
struct Shades {
  Colour dark, light;
};
constexpr Shades ChangedShades{Rgb(0, 0, 160), Rgb(128, 160, 255)};
constexpr Shades UnconvertibleShades{Rgb(176, 0, 0), Rgb(255, 128, 128)};

double Linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(Colour colour) {
  return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear(colour >> 8 & 0xFF) +
         0.0722 * Linear(colour >> 16 & 0xFF);
}

}  // namespace

double ContrastRatio(Colour first, Colour second) {
  const double a = Luminance(first) + 0.05;
  const double b = Luminance(second) + 0.05;
  return a > b ? a / b : b / a;
}

std::optional<Colour> MarkColour(ValueState mark, Colour background, bool highContrast) {
  if (mark == ValueState::AsRead || highContrast) return std::nullopt;
  const Shades shades = mark == ValueState::Changed ? ChangedShades : UnconvertibleShades;
  // A change on white gives about 13.9 for the dark shade and 2.5 for the light one, so the dark
  // one is taken; a tie goes to the dark one too.
  const double dark = ContrastRatio(shades.dark, background);
  const double light = ContrastRatio(shades.light, background);
  const double best = dark >= light ? dark : light;
  if (best < ReadableContrast) return std::nullopt;
  return dark >= light ? shades.dark : shades.light;
}
