#include "app/win32/Win32Dialogs.h"

#include <cstdint>
#include <string>

#include "app/form/FormTexts.h"
#include "app/form/Layout.h"
#include "app/win32/BareDialog.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Metrics.h"

namespace {

UINT MessageBoxStyle(MessageStyle style) {
  switch (style) {
    case MessageStyle::Information:
      return MB_OK | MB_ICONINFORMATION;
    case MessageStyle::Error:
      return MB_OK | MB_ICONERROR;
    case MessageStyle::QuestionYesDefault:
      return MB_YESNO | MB_ICONQUESTION;
    case MessageStyle::QuestionNoDefault:
      return MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
  }
  return MB_OK;
}

// The input box in twips: the prompt at the upper left, OK and Cancel at the right, the field below.
constexpr int InputBoxWidth = 4800;
constexpr int InputBoxHeight = 1740;
constexpr DialogPart PromptPart = {
    InputBoxPromptId, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, 180, 180, 3300, 900};
constexpr DialogPart OkPart = {IDOK, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 3660, 180, 960, 345};
constexpr DialogPart CancelPart = {IDCANCEL, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 3660, 600, 960, 345};
constexpr DialogPart EditPart = {
    InputBoxEditId, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 180, 1260, 4440, 300};
// The box's upper-left corner lies this far below the main window's top edge.
constexpr int InputBoxDrop = 500;

struct InputRequest {
  HWND owner;
  std::wstring prompt, caption, defaultText;
  std::wstring typed;
  DWORD error = 0;  // why a part of the box could not be created
};

// False, with the system's reason in request.error, when a part cannot be created.
bool LayOut(HWND box, InputRequest& request) {
  const int dpi = SystemDpi();
  SetWindowTextW(box, request.caption.c_str());
  if (!AddDialogPart(box, PromptPart, request.prompt, dpi) ||
      !AddDialogPart(box, OkPart, Wide(InputBoxOk), dpi) ||
      !AddDialogPart(box, CancelPart, Wide(InputBoxCancel), dpi) ||
      !AddDialogPart(box, EditPart, request.defaultText, dpi)) {
    request.error = GetLastError();
    return false;
  }
  const SIZE frame = DialogFrame(box, InputBoxWidth, InputBoxHeight, dpi);
  RECT owner{};
  GetWindowRect(request.owner, &owner);
  SetWindowPos(box, nullptr, owner.left, owner.top + Pixels(InputBoxDrop, dpi), frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

INT_PTR CALLBACK InputBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* request = reinterpret_cast<InputRequest*>(GetWindowLongPtrW(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(box, DWLP_USER, lParam);
      if (!LayOut(box, *reinterpret_cast<InputRequest*>(lParam))) {
        EndDialog(box, -1);
        return FALSE;
      }
      HWND edit = GetDlgItem(box, InputBoxEditId);
      SetFocus(edit);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        request->typed = WideWindowText(GetDlgItem(box, InputBoxEditId));
        EndDialog(box, IDOK);
      } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(box, IDCANCEL);
      }
      return TRUE;
  }
  return FALSE;
}

}  // namespace

bool Win32Dialogs::MsgBox(std::string_view text, MessageStyle style, std::string_view title) {
  const int answer = MessageBoxW(owner_, Wide(text).c_str(), Wide(title).c_str(), MessageBoxStyle(style));
  return answer == IDOK || answer == IDYES;
}

std::string Win32Dialogs::InputBox(std::string_view prompt, std::string_view caption,
                                   std::string_view defaultText) {
  InputRequest request{owner_, Wide(prompt), Wide(caption), Wide(defaultText), {}};
  static const BareDialog box;
  const INT_PTR answer =
      DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner_, GWLP_HINSTANCE)),
                              &box.dialog, owner_, InputBoxProc, reinterpret_cast<LPARAM>(&request));
  if (answer == -1) ShowFailure(InputBoxFailedText, request.error ? request.error : GetLastError());
  return answer == IDOK ? Utf8(request.typed) : std::string();
}

void Win32Dialogs::ShowFailure(std::string_view what, DWORD error) {
  wchar_t reason[512] = L"";
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason,
                 DWORD(std::size(reason)), nullptr);
  std::wstring text(reason);
  while (!text.empty() && iswspace(text.back())) text.pop_back();  // the system's text ends in a line break
  MsgBox(std::string(what) + Utf8(text), MessageStyle::Error);
}
