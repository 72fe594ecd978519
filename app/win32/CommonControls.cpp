/*
 * Registers common control classes through a function found by name, and quietly does nothing when
 * the lookup fails.
 */
#include "app/win32/CommonControls.h"

#include <commctrl.h>

namespace {

using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

}  // namespace

void InitCommonControlClasses(DWORD classes) {
  // Never freed, since the registered classes run code inside the library.
  HMODULE comctl32 = LoadLibraryW(L"comctl32.dll");
  if (!comctl32) return;
  const auto init = reinterpret_cast<InitCommonControlsExFunction>(
      reinterpret_cast<void*>(GetProcAddress(comctl32, "InitCommonControlsEx")));
  const INITCOMMONCONTROLSEX request{sizeof request, classes};
  if (init) init(&request);
}
