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
// The entry "撤销上次保存(&U)" of the window's system menu: below 0xF000, where the system's own commands
// begin, with the low four bits clear, which the system uses for itself.
#define IDM_UNDO_SAVE 0x0010
// The input box's prompt and field; its buttons are IDOK (1) and IDCANCEL (2).
#define IDC_INPUT_PROMPT 3001
#define IDC_INPUT_EDIT 3002

#endif
