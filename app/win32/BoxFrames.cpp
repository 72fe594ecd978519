#include "app/win32/BoxFrames.h"

#include "app/form/MarkColours.h"

namespace {

// Where a box keeps what BoxFrames knows of it.
constexpr wchar_t FramedProperty[] = L"Vexmora.BoxFrame";

}  // namespace

BoxFrames::BoxFrames() : red_(CreateSolidBrush(UnconvertibleFrameColour)) {}

void BoxFrames::Attach(HWND box, std::function<bool()> framed) {
  auto entry = std::make_unique<Framed>(Framed{this, nullptr, std::move(framed)});
  SetPropW(box, FramedProperty, entry.get());
  entry->proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxFrames::FramedProc)));
  boxes_.push_back(std::move(entry));
}

void BoxFrames::Redraw(HWND box) {
  RedrawWindow(box, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE);
}

LRESULT CALLBACK BoxFrames::FramedProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* entry = static_cast<const Framed*>(GetPropW(box, FramedProperty));
  const LRESULT result = CallWindowProcW(entry->proc, box, message, wParam, lParam);
  if (message == WM_NCPAINT && entry->framed()) entry->owner->DrawFrame(box);
  if (message == WM_NCDESTROY) RemovePropW(box, FramedProperty);
  return result;
}

// Over the box's own border, which is as wide as the system's edge.
void BoxFrames::DrawFrame(HWND box) const {
  const WindowDC dc(box, WindowDC::Area::Whole);
  RECT frame{};
  GetWindowRect(box, &frame);
  OffsetRect(&frame, -frame.left, -frame.top);
  const int edge = GetSystemMetrics(SM_CXEDGE);
  for (int line = 0; line < edge; ++line) {
    FrameRect(dc, &frame, red_);
    InflateRect(&frame, -1, -1);
  }
}
