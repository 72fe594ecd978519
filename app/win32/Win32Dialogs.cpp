#include "app/win32/Win32Dialogs.h"

#include <cstdint>
#include <string>

#include "app/form/FormTexts.h"
#include "app/form/Layout.h"
#include "app/win32/ModalDialog.h"
#include "app/win32/WideText.h"
#include "base/UniqueHandle.h"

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
// Below the main window the box's upper-left corner lies this far below the owner's top edge.
constexpr int InputBoxDrop = 500;

class InputBoxDialog : public ModalDialog {
 public:
  InputBoxDialog(std::string_view prompt, std::string_view caption, std::string_view defaultText,
                 BoxPlace place)
      : ModalDialog(Wide(caption), InputBoxWidth, InputBoxHeight),
        prompt_(Wide(prompt)),
        defaultText_(Wide(defaultText)),
        place_(place) {}

  const std::wstring& Typed() const { return typed_; }

 private:
  bool Create() override {
    return Add(PromptPart, prompt_) && Add(OkPart, Wide(InputBoxOk)) &&
           Add(CancelPart, Wide(InputBoxCancel)) && Add(EditPart, defaultText_);
  }
  POINT Place(const RECT& owner, SIZE frame) const override {
    if (place_ == BoxPlace::CentredOverTheOwner) return CentredOver(owner, frame);
    return {owner.left, owner.top + Pixels(InputBoxDrop, Dpi())};
  }
  void Start() override {
    HWND edit = GetDlgItem(Window(), InputBoxEditId);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
  }
  void Command(int id, int) override {
    if (id == IDOK) typed_ = WideWindowText(GetDlgItem(Window(), InputBoxEditId));
    if (id == IDOK || id == IDCANCEL) End(id);
  }

  std::wstring prompt_, defaultText_, typed_;
  BoxPlace place_;
};

// The system places a message box itself; a hook on this thread's windows moves it over its owner as it
// is first activated, before it is drawn.
struct HookKind {
  using Handle = HHOOK;
  static Handle Empty() { return nullptr; }
  static void Close(Handle hook) { UnhookWindowsHookEx(hook); }
};
HWND centreOver = nullptr;  // while a message box is to be centred: its owner

LRESULT CALLBACK CentreOnActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && centreOver) {
    HWND box = reinterpret_cast<HWND>(wParam);
    RECT owner{}, frame{};
    GetWindowRect(centreOver, &owner);
    GetWindowRect(box, &frame);
    const POINT corner = CentredOver(owner, {frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(box, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    centreOver = nullptr;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool Win32Dialogs::MsgBox(std::string_view text, MessageStyle style, std::string_view title) {
  UniqueHandle<HookKind> hook;
  if (place_ == BoxPlace::CentredOverTheOwner && owner_) {
    hook.Reset(SetWindowsHookExW(WH_CBT, CentreOnActivation, nullptr, GetCurrentThreadId()));
    centreOver = owner_;
  }
  const int answer = MessageBoxW(owner_, Wide(text).c_str(), Wide(title).c_str(), MessageBoxStyle(style));
  centreOver = nullptr;
  return answer == IDOK || answer == IDYES;
}

std::optional<std::string> Win32Dialogs::InputBox(std::string_view prompt, std::string_view caption,
                                                  std::string_view defaultText) {
  InputBoxDialog box(prompt, caption, defaultText, place_);
  const INT_PTR answer = box.Show(owner_);
  if (answer == -1) ShowFailure(InputBoxFailedText, box.Error());
  if (answer != IDOK) return std::nullopt;
  return Utf8(box.Typed());
}

void Win32Dialogs::ShowFailure(std::string_view what, DWORD error) {
  wchar_t reason[512] = L"";
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason,
                 DWORD(std::size(reason)), nullptr);
  std::wstring text(reason);
  while (!text.empty() && iswspace(text.back())) text.pop_back();  // the system's text ends in a line break
  MsgBox(std::string(what) + Utf8(text), MessageStyle::Error);
}
