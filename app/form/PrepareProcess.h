#pragma once

// The calling convention of the system's functions: stdcall on 32-bit Windows.
#if defined(_WIN32) && !defined(_WIN64)
#define VEXMORA_SYSTEM_CALL __stdcall
#else
#define VEXMORA_SYSTEM_CALL
#endif

// A function that a loaded system library exports, found by the library's and the function's names;
// null when the system has none.
using ProcedureLookup = void* (*)(const wchar_t* module, const char* name);

// The first step of start-up, before any library is loaded at run time and before any window exists.
// Libraries are then looked for in the system folder only, where the system allows that (otherwise at
// least not in the current directory), and the program draws for the system's DPI itself instead of
// being stretched. Functions that the system lacks are skipped; Windows XP needs neither.
void PrepareProcess(ProcedureLookup lookup);
