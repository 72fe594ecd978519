#include "library/ItemNames.h"

#include <algorithm>
#include <array>

#include "base/CaseFolding.h"
#include "item/ItemRecord.h"
#include "library/ItemFile.h"
#include "library/LibraryMessages.h"

namespace {

constexpr std::string_view ForbiddenCharacters = "\\/:*?\"<>|";

// Windows' reserved names: the devices, and the ports with a digit or a superscript one, two or three.
constexpr std::array<std::string_view, 6> DeviceNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> PortNames = {"COM", "LPT"};
constexpr std::array<std::string_view, 13> PortNumbers = {"0", "1", "2", "3", "4", "5", "6",
                                                          "7", "8", "9", "¹", "²", "³"};

// Characters, not bytes: each UTF-8 sequence counts once.
int Characters(std::string_view text) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are left out, so "武器", six bytes long,
  // counts as two.
  return int(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool IsPortName(std::string_view stem) {
  return std::any_of(PortNames.begin(), PortNames.end(), [&](std::string_view port) {
    return stem.starts_with(port) &&
           std::find(PortNumbers.begin(), PortNumbers.end(), stem.substr(port.size())) != PortNumbers.end();
  });
}

// Windows takes the part before the first dot, blanks after it dropped, as the device: "nul .txt" and
// "COM¹.~00" too.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string folded = Folded(stem);
  return std::find(DeviceNames.begin(), DeviceNames.end(), folded) != DeviceNames.end() || IsPortName(folded);
}

}  // namespace

std::optional<std::string_view> NameProblem(std::string_view name) {
  if (name.empty()) return EmptyNameText;
  if (Characters(name) > ItemNameMaxLength) return LongNameText;
  if (name.find_first_of(ForbiddenCharacters) != std::string_view::npos ||
      std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return ForbiddenCharacterText;
  if (IsDeviceName(name)) return DeviceNameText;
  // The empty name has returned by now, so back() has a character to read.
  if (name.back() == '.' || name.back() == ' ') return TrailingDotText;
  return std::nullopt;
}

// No ":" in a file name.
std::string DefaultItemName(std::int32_t kind, std::optional<std::int32_t> colour, const LocalTime& time) {
  std::string name(KindName(kind));
  if (colour) name += " " + ColourText(*colour);
  return name + " " + TimeText(time, '-');
}

std::string ItemFileName(std::string_view name) { return std::string(name) + std::string(ItemFileExtension); }

std::optional<std::string> ItemNameOf(std::string_view fileName) {
  const std::size_t length = ItemFileExtension.size();
  if (fileName.size() <= length ||
      !SameIgnoringCase(fileName.substr(fileName.size() - length), ItemFileExtension))
    return std::nullopt;
  return std::string(fileName.substr(0, fileName.size() - length));
}
