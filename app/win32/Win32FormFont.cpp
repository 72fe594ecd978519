#include "app/win32/Win32FormFont.h"

#include <algorithm>
#include <optional>

#include "app/form/FormFontChoice.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"

namespace {

constexpr wchar_t DigitSample[] = L"0123456789-";
// Chinese characters of the window's captions and lists; in a Chinese font they share one width.
constexpr wchar_t ChineseSample[] = L"物品种类颜色攻击命中防御跟随箭支";

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
  auto& list = *reinterpret_cast<std::vector<std::string>*>(faces);
  const std::string face = Utf8(font->lfFaceName);
  if (!face.empty() && face[0] != '@' && std::find(list.begin(), list.end(), face) == list.end())
    list.push_back(face);
  return 1;
}

HFONT CreateFace(const std::string& face, int height) {
  return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(face).c_str());
}

int WidestOf(HDC dc, const wchar_t* sample) {
  int widest = 0;
  for (const wchar_t* c = sample; *c; ++c) {
    SIZE size{};
    GetTextExtentPoint32W(dc, c, 1, &size);
    widest = std::max(widest, int(size.cx));
  }
  return widest;
}

// Measures the face as the screen draws it; nothing when the system gives another face for the name or
// the face lacks one of the Chinese characters.
std::optional<FontMeasures> Measure(const std::string& face, int height) {
  const UniqueGdiObject<HFONT> font(CreateFace(face, height));
  if (!font.Valid()) return std::nullopt;
  std::optional<FontMeasures> measures;
  {
    const WindowDC screen(nullptr);
    const SelectedObject selected(screen, font);
    wchar_t given[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, given);
    WORD glyphs[std::size(ChineseSample) - 1];
    const int sampleLength = int(std::size(glyphs));
    const bool hasChinese = GetGlyphIndicesW(screen, ChineseSample, sampleLength, glyphs,
                                             GGI_MARK_NONEXISTING_GLYPHS) == DWORD(sampleLength) &&
                            std::find(std::begin(glyphs), std::end(glyphs), 0xFFFF) == std::end(glyphs);
    if (lstrcmpiW(given, Wide(face).c_str()) == 0 && hasChinese)
      measures = FontMeasures{WidestOf(screen, DigitSample), WidestOf(screen, ChineseSample)};
  }
  return measures;
}

}  // namespace

std::vector<std::string> ChineseFontFaces() {
  std::vector<std::string> faces;
  LOGFONTW wanted{};
  wanted.lfCharSet = GB2312_CHARSET;
  EnumFontFamiliesExW(WindowDC(nullptr), &wanted, AddFace, reinterpret_cast<LPARAM>(&faces), 0);
  return faces;
}

HFONT CreateFormFont(int dpi) {
  const std::optional<FontPick> pick = ChooseFormFont(ChineseFontFaces(), dpi, Measure);
  HFONT font = pick ? CreateFace(pick->face, pick->height) : nullptr;
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}
