#pragma once

#include <string_view>

// What "初始化(&I)" tells the user.
inline constexpr std::string_view InitErrorTitle = "初始化出错";
inline constexpr std::string_view GameNotRunningMessage = "请先运行游戏!";
inline constexpr std::string_view ProcessRefusedMessage =
    "找到了游戏窗口,但无法打开游戏进程来读写内存,请以管理员身份运行修改器后再试!";
inline constexpr std::string_view HookRefusedMessage = "无法写入游戏代码,初始化未完成!";
// Some of the patch is in the game's code and could not be taken out again.
inline constexpr std::string_view HookLeftChangedMessage =
    "无法写入游戏代码,也无法把已写入的部分恢复原样,游戏的代码可能已被改动!请退出游戏并重新运行,再按“初始化”!";
// Follows the message of a press that made a code page writable and could not give it back its protection.
inline constexpr std::string_view ProtectionLeftNote =
    "游戏代码所在的内存页没能恢复原来的保护属性,在游戏重新运行前可能一直可以写入!";
// A thread of the game kept running the code to be patched; nothing was written.
inline constexpr std::string_view ThreadInRoutineMessage =
    "游戏一直在运行要改写的那段代码,修改器无法安全地写入,游戏的代码没有被改动,初始化未完成!"
    "请稍后再按“初始化”!";
// A thread of the game could not be paused; nothing was written while the game ran.
inline constexpr std::string_view ThreadNotSuspendedMessage =
    "无法暂停游戏的线程,修改器不能在游戏运行时写入游戏代码,游戏的代码没有被改动,初始化未完成!"
    "请以管理员身份运行修改器后再试!";
inline constexpr std::string_view InitDoneTitle = "提示";
inline constexpr std::string_view InitDoneMessage = "初始化成功完成!";

// What a read, a save or the undo of a save tells the user when the game attached to has ended since.
inline constexpr std::string_view GameEndedMessage = "游戏已经关闭,请重新运行游戏,再按“初始化”重新连接!";
