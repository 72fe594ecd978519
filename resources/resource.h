// The resource and control identifiers of Vexmora.exe, in one place for Vexmora.rc, the program and
// make_icon.py, which reads the #define lines. Plain defines: the resource compiler reads this file too.
#ifndef VEXMORA_RESOURCE_H
#define VEXMORA_RESOURCE_H

// The program's icon: the group that the window class loads, and the group's one image.
#define IDI_VEXMORA 1
#define IDI_VEXMORA_IMAGE 30001

// The version block: 1 is the id that the system's version functions look for.
#define IDR_VERSION 1
// The application manifest: 1 is the id that the system reads when the process starts.
#define IDR_MANIFEST 1

// Form1's controls are numbered from here in the order of their Control values, clear of the dialog
// ids IDOK, IDCANCEL and 0xFFFF.
#define IDC_FORM1_FIRST 1000
// The entry "撤销上次保存(&U)" of the window's system menu and of its right-click menu: below 0xF000, where
// the system's own commands begin, with the low four bits clear, which the system uses for itself.
#define IDM_UNDO_SAVE 0x0010
// The entry "物品库(&L)..." of both menus, in the same range as the one above.
#define IDM_ITEM_LIBRARY 0x0020
// The entries "复制物品(&C)" and "粘贴物品(&V)" of both menus, in the same range.
#define IDM_COPY_ITEM 0x0030
#define IDM_PASTE_ITEM 0x0040
// The entry "跟随游戏(&F)" of both menus, in the same range.
#define IDM_FOLLOW_GAME 0x0050
// The line above Form1's buttons that says what following the game does, while it is on.
#define IDC_FOLLOW_LINE 2001
// The input box's prompt and field; its buttons are IDOK (1) and IDCANCEL (2).
#define IDC_INPUT_PROMPT 3001
#define IDC_INPUT_EDIT 3002
// The library window's controls; its "套用到当前物品(&P)" is IDOK, so that Enter applies, and "关闭"
// is IDCANCEL.
#define IDC_LIBRARY_LABEL 3101
#define IDC_LIBRARY_LIST 3102
#define IDC_LIBRARY_STATUS 3103
#define IDC_LIBRARY_STORE 3104
#define IDC_LIBRARY_ATTRS 3105
#define IDC_LIBRARY_RENAME 3106
#define IDC_LIBRARY_DELETE 3107
#define IDC_LIBRARY_FOLDER 3108
#define IDC_LIBRARY_COPY 3109
#define IDC_LIBRARY_FROM_CLIPBOARD 3110

#endif
