#pragma once

#include <windows.h>

// Asks comctl32 for the common controls' window classes `classes` (ICC_*). The call is looked up at run
// time, so that a comctl32 without it cannot keep the program from starting: a system without it goes
// on without it.
void InitCommonControlClasses(DWORD classes);
