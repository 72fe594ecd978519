// Imports only what Windows XP has, but its header asks for Windows Vista.
#include <windows.h>

int main() { return int(GetTickCount() % 2); }
