#pragma once

// The editor's window made in this test program, as Vexmora.exe makes it: with the common controls of
// its manifest, and shown.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "app/win32/Form1.h"
#include "app/win32/WideText.h"
#include "support/Programs.h"

// Common controls 6 from Vexmora.exe's own manifest, as the editor has them, while it lives.
class EditorControls {
 public:
  EditorControls() {
    const std::wstring exe = ProgramFolder() + L"\\Vexmora.exe";
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = exe.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);
    context_ = CreateActCtxW(&request);
    if (context_ != INVALID_HANDLE_VALUE) ActivateActCtx(context_, &cookie_);
    // Loaded inside the context, the library is version 6 and registers its control classes.
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES};
    if (HMODULE comctl32 = LoadLibraryW(L"comctl32.dll"))
      if (auto init = reinterpret_cast<Init>(
              reinterpret_cast<void*>(GetProcAddress(comctl32, "InitCommonControlsEx"))))
        init(&classes);
  }
  ~EditorControls() {
    if (context_ == INVALID_HANDLE_VALUE) return;
    DeactivateActCtx(0, cookie_);
    ReleaseActCtx(context_);
  }
  bool Active() const { return context_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

// The editor's window, shown in this process while the object lives. Its files go to a folder of its own,
// empty at the start as on a first start, so that test programs running side by side never share them.
class ShownForm {
 public:
  ShownForm() : form_(GetModuleHandleW(nullptr), Utf8(folder_.Path())), shown_(form_.Show()) {}
  ~ShownForm() {
    if (!form_.Window()) return;
    wchar_t className[64] = {};
    GetClassNameW(form_.Window(), className, 64);
    DestroyWindow(form_.Window());
    // The window ends the run when it is destroyed; this test program goes on, and may show another.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    UnregisterClassW(className, GetModuleHandleW(nullptr));
  }
  ShownForm(const ShownForm&) = delete;
  ShownForm& operator=(const ShownForm&) = delete;
  bool Shown() const { return shown_; }
  HWND Window() const { return form_.Window(); }
  std::wstring File(const std::wstring& name) const { return folder_.File(name); }

 private:
  TempFolder folder_;
  Form1 form_;
  bool shown_;
};
