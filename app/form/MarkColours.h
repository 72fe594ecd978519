#pragma once

#include <cstdint>
#include <optional>

#include "item/ValueChanges.h"

// The colours of the marks on changed values, chosen without a window: the Win32 side passes in the
// colour that the text will stand on.

// A colour as 0x00BBGGRR, the layout of a Win32 COLORREF.
using Colour = std::uint32_t;
constexpr Colour Rgb(int red, int green, int blue) {
  return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}

// How well text of one colour reads on the other, from 1 (not at all) to 21 (black on white): the
// ratio of their relative luminances, each plus 0.05, as the web's accessibility guidelines measure it.
double ContrastRatio(Colour first, Colour second);

// What normal text needs to read well by those guidelines; the marks never go below it.
inline constexpr double ReadableContrast = 4.5;

// The frame of a box whose value cannot be saved, on any ground and under a high-contrast theme too: it
// stands for the text colour where there may be no text to colour.
inline constexpr Colour UnconvertibleFrameColour = Rgb(230, 0, 0);

// The text colour of a value marked `mark` on `background`: a blue for a change, a red for a value that
// cannot be saved, each in the shade that reads best there. Nothing, so that the system's own colour
// stays, for a value as read, under a high-contrast theme, and where neither shade reads well enough.
std::optional<Colour> MarkColour(ValueState mark, Colour background, bool highContrast);
