/*
 * Turns the settings into the text of their file and back, without touching the file itself.
 * SettingsFromText drops a byte order mark and asks ValueOf for the key, which walks the lines and
 * trims each; what SettingsText writes reads back as the same settings.
 */
#include "app/form/Settings.h"

#include <optional>

#include "app/form/FormEvents.h"
#include "base/CaseFolding.h"

namespace {

constexpr std::string_view Section = "[Vexmora]";
constexpr std::string_view FollowGameKey = "FollowGame";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";  // as an editor may put before UTF-8 text

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The value of `key` in the program's section, the first one when the file has it twice, as the
// profile functions read a file.
std::optional<std::string_view> ValueOf(std::string_view text, std::string_view key) {
  bool inSection = false;
  for (std::size_t at = 0; at <= text.size();) {
    // The last line may lack its line feed: end is then the text's size, and at, one past it, ends
    // the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = Trimmed(text.substr(at, end - at));
    at = end + 1;
    if (line.starts_with('[')) {
      // Any other section header switches reading off again.
      inSection = SameIgnoringCase(line, Section);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (inSection && equals != std::string_view::npos &&
        SameIgnoringCase(Trimmed(line.substr(0, equals)), key))
      return Trimmed(line.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace

std::string SettingsPath(std::string_view exeDirectory) {
  return PathInFolder(exeDirectory, SettingsFileName);
}

Settings SettingsFromText(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  Settings settings;
  // Only exactly "1" turns it on; a missing key, an empty value or "true" leaves it off.
  settings.followGame = ValueOf(text, FollowGameKey) == "1";
  return settings;
}

std::string SettingsText(const Settings& settings) {
  return std::string(Section) + "\r\n" + std::string(FollowGameKey) + "=" +
         (settings.followGame ? "1" : "0") + "\r\n";
}
