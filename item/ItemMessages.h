#pragma once

#include <string_view>

// Every text that reading, editing, writing an item and taking a save back show. A "{}" takes a number
// or a name (FillIn).

// Reading
inline constexpr std::string_view ReadFailedTitle = "读取出错";
inline constexpr std::string_view ReadFailedText =
    "无法读取物品数据,请先在游戏中打开一件物品的详细信息,再按“读取”!";

// Following the game: the entry of the window's menus, and what the window's line says while following
// is on.
inline constexpr std::string_view FollowMenuText = "跟随游戏(&F)";
inline constexpr std::string_view FollowNotAttachedText = "跟随游戏:请先按“初始化”连接游戏!";
inline constexpr std::string_view FollowingText = "跟随游戏:游戏中打开的物品会自动显示!";
inline constexpr std::string_view FollowBoxOpenText = "游戏中打开了另一件物品,对话框关闭前不读取!";
inline constexpr std::string_view FollowEditsText = "游戏中打开了另一件物品,按“读取”会丢弃未保存的修改!";
inline constexpr std::string_view FollowUnreadableText = "跟随游戏:无法读取游戏中打开的物品!";
inline constexpr std::string_view FollowGameEndedText = "跟随游戏:游戏已经关闭,按“读取”断开连接!";

// A list value that lies outside what its drop-down list or the check box holds, as a file or a text may
// give one: it cannot be shown, so it is not taken. Follows the field's name or key, as a problem.
inline constexpr std::string_view NotInListText = "不在可选的范围内";

// Editing an attribute
inline constexpr std::string_view EditPrompt = "请输入要更改的数值";
inline constexpr std::string_view EditCaption = "数值更改";

// Writing
inline constexpr std::string_view SavedText = "写入成功完成!请查看效果吧!";
inline constexpr std::string_view SavedTitle = "写入成功";
inline constexpr std::string_view RefusedKindText = "无法修改此类物品!";
inline constexpr std::string_view RecordUnreadText =
    "无法读取游戏中的这件物品,游戏可能已关闭,或物品已不在原处!未写入任何数值,请重新读取物品!";
inline constexpr std::string_view ItemChangedText = "游戏中的这件物品已经改变,未写入任何数值,请重新读取物品!";
// Follows the name of the field whose write failed; then one of the two texts after it.
inline constexpr std::string_view WriteFailedText = "写入失败,游戏可能已关闭,或物品已不在原处!";
inline constexpr std::string_view SaveKeptText = "物品保持原样,没有数值被改变!";
inline constexpr std::string_view PartlyPutBackText = "有{}项数值未能恢复,物品已部分改变,请重新读取物品!";

// Taking a save back: the entry of the window's system menu, the boxes' titles and texts. The kind of
// item is named as KindName names it.
inline constexpr std::string_view UndoMenuText = "撤销上次保存(&U)";
inline constexpr std::string_view UndoTitle = "撤销上次保存";
// The question is put together from these, in this order: whose save it is when not the item on show's,
// what goes back, what stays as the game has it, what becomes of edits on show, the question itself.
inline constexpr std::string_view UndoOtherItemText = "上次保存的是另一件{},不是窗口中显示的物品!";
inline constexpr std::string_view WeaponWithClassText = "武器(类别{})";
inline constexpr std::string_view UndoQuestionText = "将把这件{}的{}项数值改回保存前的值,";
inline constexpr std::string_view UndoLeftText = "另有{}项已被游戏改动,保持游戏中的值,";
inline constexpr std::string_view UndoClosesEditsText = "窗口中的物品将被关闭,其中尚未保存的修改将会丢失,";
inline constexpr std::string_view UndoAskText = "确定要撤销上次保存吗?";
inline constexpr std::string_view UndoneTitle = "撤销成功";
inline constexpr std::string_view UndoneText = "撤销成功完成!已将{}项数值改回保存前的值,请重新读取物品查看!";
inline constexpr std::string_view UndoneLeftText =
    "撤销成功完成!已将{}项数值改回保存前的值,另有{}项已被游戏改动,保持游戏中的值,请重新读取物品查看!";
inline constexpr std::string_view UndoNothingText =
    "上次保存改变的数值都已被游戏改动,没有需要改回的数值,已把它移出撤销列表!";
// An undo that cannot be made says why, then asks whether the save is to leave the list, where it keeps
// the older saves from being reached.
inline constexpr std::string_view UndoChangedText =
    "游戏中的这件物品在保存后已经改变,或已换成另一件物品,无法撤销上次保存,未写入任何数值!";
inline constexpr std::string_view UndoUnreadText =
    "无法读取游戏中的这件物品,物品可能已不在原处,无法撤销上次保存,未写入任何数值!";
// Follows WriteFailedText when an undo stops and every field it wrote was put back.
inline constexpr std::string_view UndoKeptText = "物品保持撤销前的样子,没有数值被改变!";
inline constexpr std::string_view UndoDropQuestion = "要把这次保存移出撤销列表吗?";

// The names of the fields in the messages of a save that stops, each followed by its problem.
inline constexpr std::string_view ColourFieldName = "物品颜色:";
inline constexpr std::string_view HiddenBaseStatName = "基本属性";  // followed by the slot and ":"
inline constexpr std::string_view AttrFieldOpening = "属性“";
inline constexpr std::string_view AttrFieldClosing = "”:";
inline constexpr std::string_view ArrowHeadFieldName = "箭头种类:";
inline constexpr std::string_view ArrowPatternFieldName = "箭支数量:";
inline constexpr std::string_view ArrowSpeedFieldName = "箭支速度:";
inline constexpr std::string_view ArrowPierceFieldName = "箭支贯穿:";
