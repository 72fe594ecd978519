#pragma once

#include <string_view>

// What "初始化(&I)" tells the user.
inline constexpr std::string_view InitErrorTitle = "初始化出错";
inline constexpr std::string_view GameNotRunningMessage = "请先运行游戏!";
inline constexpr std::string_view HookRefusedMessage = "无法写入游戏代码,初始化未完成!";
inline constexpr std::string_view InitDoneTitle = "提示";
inline constexpr std::string_view InitDoneMessage = "初始化成功完成!";

// How the messages of the handlers that catch a RunTimeError describe it.
inline constexpr std::string_view TypeMismatchText = "类型不匹配";
inline constexpr std::string_view OverflowText = "溢出";
