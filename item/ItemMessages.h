#pragma once

#include <string_view>

// Every text that reading, editing and writing an item show.

// Reading
inline constexpr std::string_view ReadFailedTitle = "读取出错";
inline constexpr std::string_view ReadFailedText =
    "无法读取物品数据,请先在游戏中打开一件物品的详细信息,再按“读取”!";

// Editing an attribute
inline constexpr std::string_view EditPrompt = "请输入要更改的数值";
inline constexpr std::string_view EditCaption = "数值更改";

// Writing
inline constexpr std::string_view SavedText = "写入成功完成!请查看效果吧!";
inline constexpr std::string_view SavedTitle = "写入成功";
inline constexpr std::string_view RefusedKindText = "无法修改此类物品!";
inline constexpr std::string_view KindUnreadText =
    "无法读取物品种类,游戏可能已关闭,或物品已不在原处!未写入任何数值,请重新读取物品!";
inline constexpr std::string_view ItemChangedText =
    "游戏中的这件物品已经改变,未写入任何数值,请重新读取物品!";
// Follows the name of the field whose write failed.
inline constexpr std::string_view WriteFailedText = "写入失败,游戏可能已关闭,或物品已不在原处!";

// The names of the fields in the messages of a save that stops, each followed by its problem.
inline constexpr std::string_view ColorFieldName = "物品颜色:";
inline constexpr std::string_view KindFieldName = "物品种类:";
inline constexpr std::string_view HiddenBaseStatName = "基本属性";  // followed by the slot and ":"
inline constexpr std::string_view AttrFieldOpening = "属性“";
inline constexpr std::string_view AttrFieldClosing = "”:";
inline constexpr std::string_view ArrowHeadFieldName = "箭头种类:";
inline constexpr std::string_view ArrowPatternFieldName = "箭支数量:";
inline constexpr std::string_view ArrowSpeedFieldName = "箭支速度:";
inline constexpr std::string_view ArrowPierceFieldName = "箭支贯穿:";
