#include "app/form/FormFontChoice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/form/Layout.h"

namespace {

// SimSun and NSimSun under their English and their Chinese names, as the system may list either.
constexpr std::array<std::string_view, 4> SimSunFaces = {"SimSun", "宋体", "NSimSun", "新宋体"};

bool IsSimSun(const std::string& face) {
  return std::find(SimSunFaces.begin(), SimSunFaces.end(), face) != SimSunFaces.end();
}

// The largest height from SimSun's down to the smallest readable one at which `face` keeps SimSun's
// widths, or 0.
int FittingHeight(const std::string& face, int dpi, const FontMeasure& measure) {
  const int smallest = Pixels(135, dpi);
  for (int height = SimSunHeight(dpi); height >= smallest; --height) {
    const std::optional<FontMeasures> size = measure(face, height);
    if (!size) return 0;
    if (size->digitWidth <= SimSunDigitWidth(dpi) && size->chineseWidth <= SimSunChineseWidth(dpi))
      return height;
  }
  return 0;
}

}  // namespace

int SimSunHeight(int dpi) { return Pixels(180, dpi); }
int SimSunDigitWidth(int dpi) { return Pixels(90, dpi); }
int SimSunChineseWidth(int dpi) { return Pixels(180, dpi); }

std::optional<FontPick> ChooseFormFont(const std::vector<std::string>& faces, int dpi,
                                       const FontMeasure& measure) {
  std::vector<std::string> ordered = faces;
  std::stable_partition(ordered.begin(), ordered.end(), IsSimSun);
  std::optional<FontPick> best;
  for (const std::string& face : ordered) {
    const int height = FittingHeight(face, dpi, measure);
    if (height > 0 && (!best || height > best->height)) best = FontPick{face, height};
    // No later face can be larger than SimSun's own size.
    if (best && best->height == SimSunHeight(dpi)) break;
  }
  return best;
}
