#include "app/form/FormFontChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A face whose characters scale with its height: widths in thousandths of the character height.
struct FaceModel {
  int digitPerMille;
  int chinesePerMille;
  bool available = true;  // false: the system hands out another face for the name
};

const std::map<std::string, FaceModel> Faces = {
    {"SimSun", {500, 1000}},
    {"宋体", {500, 1000}},
    {"NSimSun", {500, 1000}},
    {"Narrow Hei", {500, 1000}},      // as wide as SimSun
    {"Micro Hei", {550, 1000}},       // digits a little wider than half the height
    {"Micro Hei Mono", {600, 1000}},  // wider still
    {"Micro Hei Twin", {550, 1000}},  // the same widths as Micro Hei
    {"Wide Hei", {500, 1100}},        // Chinese characters wider than the height
    {"Broad Latin", {800, 1000}},     // digits too wide at any readable size
    // Digits so wide that the widths hold only near the smallest readable height, three quarters of
    // SimSun's: 9 pixels at 96 dpi, 14 at 144 dpi.
    {"Roomy Hei", {650, 1000}},     // down to 14 pixels at 144 dpi
    {"Roomier Hei", {700, 1000}},   // down to 9 pixels at 96 dpi, 13 at 144 dpi
    {"Roomiest Hei", {750, 1000}},  // down to 8 pixels at 96 dpi
    {"Unavailable", {500, 1000, false}},
};

// Measures the models, with `changed` in place of some of them.
FontMeasure MeasureOf(std::map<std::string, FaceModel> changed) {
  return [changed](const std::string& face, int height) -> std::optional<FontMeasures> {
    const auto own = changed.find(face);
    const auto it = own != changed.end() ? own : Faces.find(face);
    if (it == Faces.end() || !it->second.available) return std::nullopt;
    const auto scaled = [height](int perMille) { return (height * perMille + 500) / 1000; };
    return FontMeasures{scaled(it->second.digitPerMille), scaled(it->second.chinesePerMille)};
  };
}

struct Case {
  const char* name;
  std::vector<std::string> faces;
  int dpi;
  std::optional<FontPick> pick;
  std::map<std::string, FaceModel> changed = {};
};

TEST(FormFontChoice, SimSunWhereInstalledElseTheLargestFaceThatKeepsItsWidths) {
  const Case cases[] = {
      {"SimSun at 9 points, 96 dpi", {"Micro Hei", "SimSun"}, 96, FontPick{"SimSun", 12}},
      {"SimSun at 9 points, 120 dpi", {"Micro Hei", "SimSun"}, 120, FontPick{"SimSun", 15}},
      {"SimSun at 9 points, 144 dpi", {"Micro Hei", "SimSun"}, 144, FontPick{"SimSun", 18}},
      {"SimSun under its Chinese name", {"Micro Hei", "宋体"}, 96, FontPick{"宋体", 12}},
      {"NSimSun without SimSun", {"Micro Hei", "NSimSun"}, 96, FontPick{"NSimSun", 12}},
      {"SimSun before an equally wide face", {"Narrow Hei", "SimSun"}, 96, FontPick{"SimSun", 12}},
      {"digits as wide as SimSun's, 96 dpi", {"Micro Hei"}, 96, FontPick{"Micro Hei", 11}},
      {"digits as wide as SimSun's, 144 dpi", {"Micro Hei"}, 144, FontPick{"Micro Hei", 17}},
      {"Chinese characters as wide as SimSun's", {"Wide Hei"}, 96, FontPick{"Wide Hei", 11}},
      {"the face that stays larger wins", {"Micro Hei Mono", "Micro Hei"}, 96, FontPick{"Micro Hei", 11}},
      {"equal faces: the first listed", {"Micro Hei Twin", "Micro Hei"}, 96, FontPick{"Micro Hei Twin", 11}},
      {"a SimSun that is another font underneath is sized like any",
       {"Micro Hei", "SimSun"},
       144,
       FontPick{"SimSun", 17},
       {{"SimSun", {550, 1000}}}},
      {"and loses to a face that stays larger",
       {"Micro Hei", "SimSun"},
       96,
       FontPick{"Micro Hei", 11},
       {{"SimSun", {600, 1000}}}},
      {"a face the system does not give is passed over",
       {"Unavailable", "Micro Hei"},
       96,
       FontPick{"Micro Hei", 11}},
      {"no face fits at a readable size", {"Broad Latin"}, 96, std::nullopt},
      {"widths kept at the smallest readable height, 96 dpi",
       {"Roomier Hei"},
       96,
       FontPick{"Roomier Hei", 9}},
      {"widths kept only below it, 96 dpi", {"Roomiest Hei"}, 96, std::nullopt},
      {"widths kept at the smallest readable height, 144 dpi", {"Roomy Hei"}, 144, FontPick{"Roomy Hei", 14}},
      {"widths kept only below it, 144 dpi", {"Roomier Hei"}, 144, std::nullopt},
      {"no Chinese face installed", {}, 96, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<FontPick> pick = ChooseFormFont(c.faces, c.dpi, MeasureOf(c.changed));
    EXPECT_EQ(pick, c.pick) << c.name << ": got "
                            << (pick ? pick->face + " " + std::to_string(pick->height) : "none");
  }
}

TEST(FormFontChoice, SimSunMeasuresAsTheStoredSizesAssume) {
  struct Size {
    int dpi, height, digit, chinese;
  };
  for (const Size& s :
       {Size{96, 12, 6, 12}, Size{120, 15, 8, 15}, Size{144, 18, 9, 18}, Size{192, 24, 12, 24}}) {
    EXPECT_EQ(SimSunHeight(s.dpi), s.height) << s.dpi;
    EXPECT_EQ(SimSunDigitWidth(s.dpi), s.digit) << s.dpi;
    EXPECT_EQ(SimSunChineseWidth(s.dpi), s.chinese) << s.dpi;
  }
}

}  // namespace
