#include <windows.h>

#include <commctrl.h>

#include "app/form/FormTexts.h"
#include "app/form/PrepareProcess.h"
#include "app/win32/CommonControls.h"
#include "app/win32/ExeDirectory.h"
#include "app/win32/Form1.h"
#include "app/win32/Win32Dialogs.h"

namespace {

constexpr int StartFailedStatus = 1;

// Only libraries that are already loaded are asked, so that asking loads none.
void* SystemProcedure(const wchar_t* module, const char* name) {
  HMODULE loaded = GetModuleHandleW(module);
  return loaded ? reinterpret_cast<void*>(GetProcAddress(loaded, name)) : nullptr;
}

}  // namespace

// Asks for the common controls' extended combo boxes; a system without the call goes on without it.
void InitXPStyles() { InitCommonControlClasses(ICC_USEREX_CLASSES); }

// Runs the program: shows Form1 and handles its events until it unloads. The exit status is 0, or
// StartFailedStatus when the window could not be made, after saying why.
int Main() {
  PrepareProcess(SystemProcedure);
  InitXPStyles();
  Form1 form(GetModuleHandleW(nullptr), ExeDirectory());
  if (!form.Show()) {
    const DWORD error = GetLastError();
    Win32Dialogs().ShowFailure(StartFailedText, error);
    return StartFailedStatus;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form.OwnKey(message)) continue;
    // Tab, the arrow keys and the access keys move and press as in a dialog.
    if (IsDialogMessageW(form.Window(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return Main(); }
