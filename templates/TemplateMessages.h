#pragma once

#include <string>
#include <string_view>

#include "base/MessageText.h"
#include "item/ItemRecord.h"

// The template file (after the executable's directory), its section and the key of each attribute
// ("ItemAttr" and the index).
inline constexpr std::string_view TemplateFileInDirectory = "\\ZuvOzu.ini";
inline constexpr std::string_view TemplateSection = "Mod";
inline constexpr std::string_view TemplateKeyPrefix = "ItemAttr";

// What "模板存盘" and "模板读取" ask and tell the user.
inline constexpr std::string_view SaveQuestion = "确定要更新现有的模板吗?";
inline constexpr std::string_view SaveDoneMessage = "存盘成功完成!";
inline constexpr std::string_view LoadQuestion = "确定要读取配置文件中的模板吗?";
inline constexpr std::string_view LoadDoneMessage = "读取成功完成!";
inline constexpr std::string_view NoAttributesMessage = "此物品没有属性,无法使用模板!";
inline constexpr std::string_view NoTemplateMessage = "还没有存盘的模板!";
// A template that holds only some of the 47 keys: how many were loaded, and that the other entries stayed.
inline constexpr std::string_view PartLoadedText = "模板中只有{}项属性,已读取这{}项,其余{}项属性保持不变!";
inline std::string PartLoadedMessage(int loaded) {
  const std::string count = std::to_string(loaded);
  return FillIn(PartLoadedText, {count, count, std::to_string(AttrCount - loaded)});
}
inline constexpr std::string_view FileNotReadMessage =
    "无法读取模板文件,请检查它是否被其他程序占用或不允许读取!";
inline constexpr std::string_view FileNotWrittenMessage =
    "无法写入模板文件,请检查它是否只读或被其他程序占用!";
inline constexpr std::string_view PathTooLongMessage =
    "无法写入模板文件,它的路径太长,请把程序放到路径较短的文件夹中!";
// A save writes the template into one of these first; a name that some file or folder holds is passed by.
inline constexpr std::string_view NoCopyNameMessage =
    "无法写入模板文件,程序文件夹中的ZuvOzu.~00到ZuvOzu.~99都已存在,请删掉不用的!";
// Follows the name of the attribute whose value is not a number and what is wrong with it.
inline constexpr std::string_view ValueNotSavedSuffix = ",模板没有存盘!";
