// Starts only on Windows Vista and later: it imports a function that Windows XP's kernel32 lacks and
// one from a library that Windows XP does not have.
#include <windows.h>

#include <dwmapi.h>

int main() { return int(GetTickCount64() % 2) + (DwmFlush() == S_OK); }
