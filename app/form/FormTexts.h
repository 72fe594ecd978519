#pragma once

#include <string_view>

// What the main window and its boxes say.
inline constexpr std::string_view FormCaption = "Vexmora V0.2 By Tobrecht";
inline constexpr std::string_view ExitQuestion = "确定要退出修改器吗?";
inline constexpr std::string_view ExitTitle = "确认";
inline constexpr std::string_view InputBoxOk = "确定";
inline constexpr std::string_view InputBoxCancel = "取消";
// Followed by the system's text of what went wrong.
inline constexpr std::string_view StartFailedText = "修改器无法启动:";
inline constexpr std::string_view InputBoxFailedText = "无法打开输入框:";

// Following the game. The settings file could not be written: takes the file's name, then what following
// will be at the next start, FollowOnText or FollowOffText.
inline constexpr std::string_view SettingsNotKeptText = "无法写入设置文件“{}”,下次启动时跟随游戏仍将{}!";
inline constexpr std::string_view FollowOnText = "打开";
inline constexpr std::string_view FollowOffText = "关闭";
// Followed by the system's text of what went wrong.
inline constexpr std::string_view FollowFailedText = "无法打开跟随游戏:";
