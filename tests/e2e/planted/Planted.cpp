// A library that does nothing, copied beside Vexmora.exe under the names of system libraries: as a
// downloaded archive or a hostile folder may plant them. The library-loading test looks whether the
// editor loaded it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
