#include "app/win32/SettingsFile.h"

#include <optional>
#include <string>

#include "base/FileCopies.h"

namespace {

// Far more than the program writes: a larger file is none of its own.
constexpr std::size_t SettingsSizeLimit = 4096;

}  // namespace

Settings LoadSettings(Win32Files& files, std::string_view path) {
  const std::optional<std::string> text = files.Read(path, SettingsSizeLimit);
  return text ? SettingsFromText(*text) : Settings{};
}

bool StoreSettings(Win32Files& files, std::string_view path, const Settings& settings) {
  const std::string text = SettingsText(settings);
  const auto fill = [&](const std::string& copy) { return files.Write(copy, text); };
  return ReplaceWhole(files, path, fill) == Replacement::Replaced;
}
