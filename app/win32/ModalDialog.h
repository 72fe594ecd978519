#pragma once

#include <windows.h>

#include <optional>
#include <string>

// One part of a dialog: its id, class and styles, its place in twips in the dialog's client area.
struct DialogPart {
  int id;
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;
};

// A modal dialog of the program's own, in the window's font and at the system's DPI. Its template has a
// caption and a close box but no parts: a dialog makes its parts as it starts, in the order of Tab, and
// its frame is then sized around a client area given in twips and placed over its owner. Enter and Esc
// come to Command as IDOK and IDCANCEL, as in any dialog.
class ModalDialog {
 public:
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Shows the dialog owned by `owner` until it ends: what it ended with, or -1 when it could not be
  // made, the system's reason then in Error().
  INT_PTR Show(HWND owner);
  DWORD Error() const { return error_; }

 protected:
  // The caption, and the client area's width and height in twips.
  ModalDialog(std::wstring caption, int width, int height);
  virtual ~ModalDialog() = default;

  HWND Window() const { return window_; }
  int Dpi() const { return dpi_; }
  // Makes the part, visible, with `text`; false, the system's reason kept for Error(), when it cannot.
  bool Add(const DialogPart& part, const std::wstring& text);
  // Notes why the dialog could not be made, for Error().
  void Failed() { error_ = GetLastError(); }
  void End(INT_PTR result) { EndDialog(window_, result); }

 private:
  // Makes the parts; false when one of them could not be made.
  virtual bool Create() = 0;
  // Where the frame's upper-left corner goes, in screen coordinates: centred over the owner.
  virtual POINT Place(const RECT& owner, SIZE frame) const;
  // Once the frame stands in its place: the first contents and the focus.
  virtual void Start() = 0;
  virtual void Command(int id, int code) = 0;
  // A part's notice; the value the dialog answers with, for the notices it answers.
  virtual std::optional<LRESULT> Notify(const NMHDR&) { return std::nullopt; }

  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  bool Begin();

  std::wstring caption_;
  int width_, height_;
  HWND window_ = nullptr;
  int dpi_ = 0;
  DWORD error_ = 0;
};

// The upper-left corner of a frame of that size centred over `owner`.
POINT CentredOver(const RECT& owner, SIZE frame);
