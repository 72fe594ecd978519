#include "app/win32/BoxFrames.h"

#include "app/form/MarkColours.h"

BoxFrames::BoxFrames() : red_(CreateSolidBrush(UnconvertibleFrameColour)) {}

void BoxFrames::Attach(HWND box, std::function<bool()> framed) {
  auto entry = std::make_unique<Framed>(Framed{this, nullptr, std::move(framed)});
  // A box keeps what is known of it in its own data, which a text box leaves to its owner: a window's
  // property would cost a call to Wine's server for every message the box gets.
  SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(entry.get()));
  entry->proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxFrames::FramedProc)));
  boxes_.push_back(std::move(entry));
}

void BoxFrames::Redraw(HWND box) {
  RedrawWindow(box, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE);
}

LRESULT CALLBACK BoxFrames::FramedProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* entry = reinterpret_cast<const Framed*>(GetWindowLongPtrW(box, GWLP_USERDATA));
  const LRESULT result = CallWindowProcW(entry->proc, box, message, wParam, lParam);
  if (message == WM_NCPAINT && entry->framed()) entry->owner->DrawFrame(box);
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
