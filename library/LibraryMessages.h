#pragma once

#include <string_view>

// Every text of the item library: the menu entry, the window's captions and the messages. A "{}" takes
// a number or a name (FillIn); a name is the item's, a file name the one in the library's folder.

// The folder beside Vexmora.exe.
inline constexpr std::string_view LibraryFolderName = "物品库";

// Where the library is reached.
inline constexpr std::string_view LibraryMenuText = "物品库(&L)...";

// The window; a window that cannot be made says so, followed by the system's reason.
inline constexpr std::string_view LibraryFailedText = "无法打开物品库:";
inline constexpr std::string_view LibraryTitle = "物品库";
inline constexpr std::string_view ListLabelText = "已存的物品(&I):";
inline constexpr std::string_view NameColumn = "名称";
inline constexpr std::string_view KindColumn = "种类";
inline constexpr std::string_view ColourColumn = "颜色";
inline constexpr std::string_view StoredAtColumn = "存入时间";
inline constexpr std::string_view StoreButtonText = "存入当前物品(&A)";
inline constexpr std::string_view ApplyButtonText = "套用到当前物品(&P)";
inline constexpr std::string_view ApplyAttrsButtonText = "只套用附加属性(&T)";
inline constexpr std::string_view RenameButtonText = "改名(&N)";
inline constexpr std::string_view DeleteButtonText = "删除(&D)";
inline constexpr std::string_view OpenFolderButtonText = "打开文件夹(&O)";
inline constexpr std::string_view CloseButtonText = "关闭";

// The line below the list.
inline constexpr std::string_view CountText = "共有{}件物品";
inline constexpr std::string_view CountWithUnreadableText = "共有{}件物品,另有{}个文件无法读取,第一个是“{}”";
// In the list while it has no rows.
inline constexpr std::string_view EmptyListText = "读取一件物品后按“存入当前物品(&A)”";

// Names.
inline constexpr std::string_view StorePrompt = "请输入物品的名称:";
inline constexpr std::string_view StoreCaption = "存入物品库";
inline constexpr std::string_view RenamePrompt = "请输入新的名称:";
inline constexpr std::string_view RenameCaption = "改名";
inline constexpr std::string_view EmptyNameText = "名称不能为空!";
inline constexpr std::string_view LongNameText = "名称太长,最多64个字符!";
inline constexpr std::string_view ForbiddenCharacterText = "名称不能含有这些字符: \\ / : * ? \" < > |";
inline constexpr std::string_view DeviceNameText = "名称不能是系统保留的设备名,如CON,PRN,AUX,NUL,COM1,LPT1!";
inline constexpr std::string_view TrailingDotText = "名称不能以句点或空格结尾!";
inline constexpr std::string_view ReplaceQuestion = "物品库中已有“{}”,要替换它吗?";
inline constexpr std::string_view FolderNameTakenText =
    "物品库文件夹中已有一个名为“{}”的文件夹,请换一个名称!";
inline constexpr std::string_view NamePathTooLongText =
    "名称“{}”加上物品库文件夹的路径太长,请换一个短一些的名称,或把修改器放到路径较短的文件夹中!";
inline constexpr std::string_view FolderPathTooLongText =
    "物品库文件夹“{}”的路径太长,无法在其中存放物品,请把修改器放到路径较短的文件夹中!";

// Storing.
// Follows the name of the field whose value does not convert and what is wrong with it.
inline constexpr std::string_view NotStoredSuffix = ",物品没有存入物品库!";
inline constexpr std::string_view FolderNotMadeText =
    "无法建立物品库文件夹“{}”,请检查修改器所在的文件夹是否只读,或其中已有同名的文件!";
inline constexpr std::string_view FileNotWrittenText =
    "无法写入物品文件“{}”,请检查物品库文件夹是否只读,或文件是否被其他程序占用!物品没有存入物品库!";

// Applying. The item on show is named as KindName names it, a weapon with its class when the shapes
// differ.
inline constexpr std::string_view AppliedText = "套用成功完成!已填入{}项数值,请按“保存”写入游戏!";
inline constexpr std::string_view PartAppliedText =
    "物品文件中只有{}项数值,已填入这{}项,其余{}项数值保持不变!请按“保存”写入游戏!";
inline constexpr std::string_view OtherKindAppliedText =
    "“{}”是{},窗口中的物品是{},只填入了{},共{}项数值,其余数值保持不变!请按“保存”写入游戏!";
inline constexpr std::string_view ColourPart = "颜色";
inline constexpr std::string_view BaseStatsPart = "基本属性";
inline constexpr std::string_view AttrsPart = "附加属性";
inline constexpr std::string_view ArrowsPart = "箭支设置";
inline constexpr std::string_view PartsSeparator = ",";
inline constexpr std::string_view NothingAppliedText = "“{}”中没有可以填入这件{}的数值,窗口中的物品保持不变!";
inline constexpr std::string_view AttrsAppliedText = "套用成功完成!已填入47项附加属性,请按“保存”写入游戏!";
inline constexpr std::string_view PartAttrsAppliedText =
    "物品文件中只有{}项属性,已读取这{}项,其余{}项属性保持不变!请按“保存”写入游戏!";
inline constexpr std::string_view NoStoredAttrsText = "“{}”是{},没有附加属性可以套用!";
inline constexpr std::string_view NoAttrsOnShowText = "窗口中的物品没有附加属性,无法套用附加属性!";

// A file that cannot be applied: nothing is filled.
inline constexpr std::string_view FileMissingText = "物品文件“{}”已不在物品库中,没有填入任何数值!";
inline constexpr std::string_view FileUnopenableText =
    "无法读取物品文件“{}”,请检查它是否被其他程序占用!没有填入任何数值!";
inline constexpr std::string_view FileTooLargeText =
    "物品文件“{}”大于64 KB,不是物品库的文件!没有填入任何数值!";
inline constexpr std::string_view NotAnItemText =
    "“{}”不是物品库的物品文件,其中没有[Item]一节或没有Kind项!没有填入任何数值!";
inline constexpr std::string_view BadValueText = "物品文件“{}”中的“{}”:{},没有填入任何数值!";
inline constexpr std::string_view NewerVersionText =
    "物品文件“{}”是新版修改器存入的(版本{}),这个版本的修改器无法读取!没有填入任何数值!";

// Renaming and deleting.
inline constexpr std::string_view NotRenamedText =
    "无法把“{}”改名为“{}”,请检查物品库文件夹是否只读,或文件是否被其他程序占用!";
inline constexpr std::string_view DeleteQuestion = "确定要删除“{}”吗?它的文件将被移到回收站!";
inline constexpr std::string_view DeleteForGoodQuestion =
    "“{}”的文件不能移到回收站(它所在的磁盘没有回收站,或回收站放不下它),删除后将无法恢复!确定要永久删除它吗?";
inline constexpr std::string_view NotDeletedText = "无法删除“{}”,请检查它是否被其他程序占用!";

// Sharing an item as a text: the entries of the window's menus, and what copying and pasting tell.
inline constexpr std::string_view CopyItemMenuText = "复制物品(&C)";
inline constexpr std::string_view CopyButtonText = "复制(&C)";
inline constexpr std::string_view StoreFromClipboardButtonText = "从剪贴板存入(&B)";
inline constexpr std::string_view PasteItemMenuText = "粘贴物品(&V)";
// Follows the name of the field whose value cannot be kept and what is wrong with it.
inline constexpr std::string_view NotCopiedSuffix = ",物品没有复制!";
inline constexpr std::string_view ClipboardNotWrittenText = "无法把物品放到剪贴板上,请稍后再试!";
// How the notices of a paste name the item pasted, as those of an apply name a file's item.
inline constexpr std::string_view ClipboardItemName = "剪贴板中的物品";
// Why the clipboard's text gives no item, each followed by what became of the window or of the library.
inline constexpr std::string_view ClipboardNotReadText = "无法打开剪贴板,请稍后再试!";
inline constexpr std::string_view ClipboardNoItemText =
    "剪贴板中没有物品,要粘贴的文字中应有[Item]一节和Kind项!";
inline constexpr std::string_view ClipboardBadValueText = "剪贴板中物品的“{}”:{},";
inline constexpr std::string_view ClipboardNewerVersionText =
    "剪贴板中的物品是新版修改器复制的(版本{}),这个版本的修改器无法读取!";
inline constexpr std::string_view ClipboardTooLargeText = "剪贴板中的文字大于64 KB,不是物品!";
inline constexpr std::string_view PasteRefusedEnding = "窗口中的物品保持不变!";
inline constexpr std::string_view NotStoredEnding = "物品没有存入物品库!";
