#pragma once

// The colour a control's text is drawn in, told from its pixels (0x00RRGGBB, as RemoteWindow.h reads
// them): the system's, or the blue or the red of a mark.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <vector>

namespace steps {

enum class Look { Plain, Blue, Red, Other };

inline std::ostream& operator<<(std::ostream& out, Look look) {
  const char* names[] = {"plain", "blue", "red", "tinted, but as no mark"};
  return out << names[int(look)];
}

// Over the pixels that stand out from the area's ground (its commonest colour), how much bluer and how
// much redder than grey they are on average. Black text, smoothed in greys or in colour fringes, comes
// out near nought on both; a mark's text well above, in its colour alone.
inline Look LookOf(const std::vector<std::uint32_t>& pixels) {
  constexpr int TextPixels = 10;
  constexpr int StandsOut = 40;    // in luminance, from the ground
  constexpr double Tinted = 30;    // the least average tint of marked text
  constexpr double Untinted = 12;  // the most of text in the system's colour
  const auto channels = [](std::uint32_t p) {
    return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  };
  const auto luminance = [](const std::array<int, 3>& c) {
    return (2126 * c[0] + 7152 * c[1] + 722 * c[2]) / 10000;
  };
  std::map<std::uint32_t, int> counts;
  for (std::uint32_t pixel : pixels) ++counts[pixel];
  std::uint32_t ground = 0;
  for (const auto& [pixel, count] : counts)
    if (count > counts[ground]) ground = pixel;
  const int groundLight = luminance(channels(ground));
  int text = 0;
  double blue = 0, red = 0;
  for (std::uint32_t pixel : pixels) {
    const auto [r, g, b] = channels(pixel);
    if (std::abs(luminance({r, g, b}) - groundLight) < StandsOut) continue;
    ++text;
    blue += b - (r + g) / 2.0;
    red += r - (g + b) / 2.0;
  }
  if (text > 0) {
    blue /= text;
    red /= text;
  }
  if (text >= TextPixels && blue >= Tinted && red < 0) return Look::Blue;
  if (text >= TextPixels && red >= Tinted && blue < 0) return Look::Red;
  if (blue < Untinted && red < Untinted) return Look::Plain;
  return Look::Other;
}

}  // namespace steps
