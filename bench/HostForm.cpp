#include "bench/HostForm.h"

#include <optional>
#include <stdexcept>

#include "app/win32/FormFrame.h"
#include "app/win32/Win32Metrics.h"
#include "bench/Catalogues.h"
#include "bench/Timing.h"

namespace {

constexpr wchar_t ClassName[] = L"Vexmora.BenchForm";

// Hands the controls the messages by which they draw, as Form1's window does: the lists draw their own
// entries.
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto* controls = reinterpret_cast<Win32Controls*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
    if (const std::optional<LRESULT> result = controls->Handle(message, wParam, lParam)) return *result;
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterOnce() {
  static const bool registered = RegisterFormFrameClass(GetModuleHandleW(nullptr), ClassName, HostProc);
  if (!registered) throw std::runtime_error("cannot register the benchmark's window class");
}

}  // namespace

HostForm::HostForm() {
  RegisterOnce();
  const int dpi = SystemDpi();
  // At the screen's right edge, clear of the editor's centred window and the stand-in game at the left:
  // a window partly covered would not have to paint that part.
  const RECT frame = CentredFormFrame(dpi);
  const int width = frame.right - frame.left;
  window_ = CreateWindowExW(FormFrameExStyle, ClassName, L"Vexmora bench", FormFrameStyle,
                            GetSystemMetrics(SM_CXSCREEN) - width, frame.top, width, frame.bottom - frame.top,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) throw std::runtime_error("cannot create the benchmark's window");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&controls_));
  StoredControls start;
  FillCatalogues(start);
  controls_.Create(window_, FormFont(), dpi, start);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  PumpMessages();
}

HostForm::~HostForm() {
  DestroyWindow(window_);
  PumpMessages();
}
