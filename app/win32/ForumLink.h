#pragma once

#include <windows.h>

#include <optional>

// Label2 as the forum link: red text on the window's ground, the arrow-and-question-mark pointer over it,
// and a click that opens ForumAddress. The window that holds the label hands it its messages.
class ForumLink {
 public:
  // Makes the label a link: SS_NOTIFY, so that it reports clicks.
  void Attach(HWND label);
  // The answer to a WM_CTLCOLORSTATIC or WM_SETCURSOR about the link; nothing for any other message.
  std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam) const;
  // Opens the address in the browser, maximised.
  void Open(HWND owner) const;

 private:
  HWND label_ = nullptr;
};
