#pragma once

#include <string>
#include <string_view>

// What the program keeps between runs, in a small file of its own beside it, apart from the template's
// file: lines "key=value" under one section, which the program writes whole. A setting that the file
// does not hold as the program writes it, as in a damaged or missing file, keeps its default.
struct Settings {
  bool followGame = false;  // "跟随游戏(&F)"

  bool operator==(const Settings&) const = default;
};

inline constexpr std::string_view SettingsFileName = "Vexmora.ini";

// The settings file of the program whose executable is in `exeDirectory`.
std::string SettingsPath(std::string_view exeDirectory);

Settings SettingsFromText(std::string_view text);
std::string SettingsText(const Settings& settings);
