#include "bench/HostForm.h"

#include <stdexcept>

#include "app/FormFrame.h"
#include "app/Win32Metrics.h"
#include "bench/Catalogues.h"
#include "bench/Timing.h"

namespace {

constexpr wchar_t ClassName[] = L"Vexmora.BenchForm";

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  if (!registered) throw std::runtime_error("cannot register the benchmark's window class");
}

}  // namespace

HostForm::HostForm() {
  RegisterOnce();
  const int dpi = SystemDpi();
  const RECT frame = CentredFormFrame(dpi);
  window_ = CreateWindowExW(FormFrameExStyle, ClassName, L"Vexmora bench", FormFrameStyle, frame.left,
                            frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (!window_) throw std::runtime_error("cannot create the benchmark's window");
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
