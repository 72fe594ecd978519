#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The families installed on this system that hold Chinese characters, as the system names them (UTF-8),
// without the vertical "@" faces. A substituted name such as a "SimSun" that stands for another font is
// not among them.
std::vector<std::string> ChineseFontFaces();

// Creates the window's font for `dpi` (see FormFontChoice.h): SimSun or NSimSun at 9 points where one is
// installed, otherwise the Chinese font that keeps SimSun's widths at the largest size. Returns the
// default user-interface font, a stock object, when no installed font does. The caller owns a created
// font.
HFONT CreateFormFont(int dpi);
