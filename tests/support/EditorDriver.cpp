#include "support/EditorDriver.h"

#include <cctype>
#include <stdexcept>

#include "app/win32/WideText.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Dialogs.h"
#include "support/Programs.h"

namespace {

constexpr wchar_t EditorProgram[] = L"Vexmora.exe";
constexpr wchar_t EditorCaption[] = L"Vexmora V0.2 By Tobrecht";
// Generous: Wine starts programs slowly on a loaded machine, and the wait ends once the window shows.
constexpr auto StartTimeout = std::chrono::seconds(60);

// Integer division drops a half pixel: edges 10 and 31 give 20.
POINT Middle(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

}  // namespace

EditorDriver::EditorDriver(const std::string& directory, const std::string& workingDirectory) {
  std::wstring folder;
  if (directory.empty()) {
    // folder_ is declared before process_, so it is destroyed after it: the folder goes only once
    // the child process object is gone.
    folder_ = std::make_unique<TempFolder>();
    folder = folder_->Path();
  } else {
    folder = Wide(directory);
    CreateDirectoryW(folder.c_str(), nullptr);
  }
  directory_ = Utf8(folder);

  const std::wstring source = ProgramFolder() + L"\\" + EditorProgram;
  const std::wstring program = folder + L"\\" + EditorProgram;
  // FALSE lets the copy replace a program left in the folder by an earlier run.
  if (!CopyFileW(source.c_str(), program.c_str(), FALSE)) {
    throw std::runtime_error("cannot copy " + Utf8(source) + " to " + directory_ + " (error " +
                             std::to_string(GetLastError()) + ")");
  }
  process_ = std::make_unique<ChildProcess>(program, L"",
                                            workingDirectory.empty() ? folder : Wide(workingDirectory));
  const bool shown = WaitUntil(
      [&] {
        window_ = FindProcessWindow(process_->Id(), {}, EditorCaption);
        // An ended process also satisfies the wait, so a failed start is reported at once and not
        // after the full timeout.
        return (window_ && IsWindowVisible(window_)) || !process_->Running();
      },
      StartTimeout);
  // Tested before the wait's result, since that result is true for an ended process too.
  if (!process_->Running()) {
    throw std::runtime_error("Vexmora.exe ended at start with code " + std::to_string(process_->ExitCode()));
  }
  if (!shown) throw std::runtime_error("Vexmora.exe showed no window captioned Vexmora V0.2 By Tobrecht");
}

// Defined here because the header only forward declares ChildProcess and TempFolder, and
// unique_ptr needs their complete types to delete them.
EditorDriver::~EditorDriver() = default;

DWORD EditorDriver::ProcessId() const { return process_->Id(); }

HWND EditorDriver::Find(Control control) const { return FindDescendant(window_, ControlIdOf(control)); }

HWND EditorDriver::Require(Control control) const {
  HWND found = Find(control);
  if (!found) throw std::runtime_error("the editor has no control " + std::to_string(ControlIdOf(control)));
  return found;
}

void EditorDriver::Foreground() const {
  if (!BringToForeground(window_)) throw std::runtime_error("the editor does not come to the foreground");
}

std::string EditorDriver::Text(Control control) const { return WindowText(Require(control)); }

bool EditorDriver::Enabled(Control control) const { return IsWindowEnabled(Require(control)); }

// The leading :: picks the free function; without it the name would find this member.
bool EditorDriver::Usable(Control control) const { return ::Usable(Require(control)); }

bool EditorDriver::Visible(Control control) const { return IsWindowVisible(Require(control)); }

RECT EditorDriver::ClientRect(Control control) const { return ClientRectIn(Require(control), window_); }

std::vector<std::string> EditorDriver::Entries(Control list) const { return ListEntries(Require(list)); }

int EditorDriver::Selected(Control list) const { return ListSelection(Require(list)); }

int EditorDriver::CheckState(Control box) const { return int(SendWithTimeout(Require(box), BM_GETCHECK)); }

// Posted, not sent: a handler that opens a modal box would hold a sent message until the box
// closes.
void EditorDriver::Click(Control button) { PostMessageW(Require(button), BM_CLICK, 0, 0); }

void EditorDriver::Keys(const std::vector<WORD>& virtualKeys) {
  Foreground();
  PressKeys(window_, virtualKeys);
}

void EditorDriver::AltKey(char letter) {
  // Virtual key codes of letters equal their capitals, so 'n' becomes 'N', 0x4E. The cast keeps a
  // negative char away from toupper, which is undefined for it.
  KeyWith(VK_MENU, WORD(std::toupper(static_cast<unsigned char>(letter))));
}

void EditorDriver::KeyWith(WORD modifier, WORD virtualKey) {
  Foreground();
  PressWithModifier(window_, modifier, virtualKey);
}

void EditorDriver::Type(const std::string& text) {
  Foreground();
  TypeText(window_, text);
}

void EditorDriver::DoubleClickEntry(int index) {
  HWND list = Require(Control::lstItem);
  Foreground();
  MouseClick(window_, Middle(EntryRect(list, index)), 2);
}

void EditorDriver::ClickAt(Control control) {
  HWND target = Require(control);
  Foreground();
  RECT place;
  // Screen coordinates, read after the window has come to the front so that they match what is
  // clicked.
  GetWindowRect(target, &place);
  MouseClick(window_, Middle(place), 1);
}

void EditorDriver::SetText(Control box, const std::string& text) {
  // The temporary wide string lives until the full expression ends, thus until the send has
  // returned.
  SendWithTimeout(Require(box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void EditorDriver::Select(Control list, int index) { SelectEntry(Require(list), index); }

// Goes through the mouse because BM_SETCHECK would change the mark without telling the parent
// window of a click.
void EditorDriver::Tick(Control box) { ClickAt(box); }

HWND EditorDriver::Focus() const { return FocusOf(window_); }

HWND EditorDriver::Active() const { return ActiveOf(window_); }

// WM_NULL has no effect of its own; only the reply matters, and it comes when the editor's thread
// next handles messages.
void EditorDriver::Idle() const { SendWithTimeout(window_, WM_NULL); }

std::optional<EditorDriver::Box> EditorDriver::WaitBox(std::chrono::milliseconds timeout) const {
  return WaitOwnedBox(window_, timeout, {MessageBoxTextId, InputBoxPromptId});
}

std::optional<EditorDriver::Box> EditorDriver::CurrentBox() const {
  return FindOwnedBox(window_, {MessageBoxTextId, InputBoxPromptId});
}

bool EditorDriver::Press(const Box& box, int buttonId) { return PressBoxButton(box, buttonId); }

std::string EditorDriver::InputText(const Box& box) const {
  HWND edit = GetDlgItem(box.window, InputBoxEditId);
  // A box without this edit field is a message box, so the wrong kind of box throws here.
  if (!edit) throw std::runtime_error("the box is not the input box");
  return WindowText(edit);
}

void EditorDriver::SetInputText(const Box& box, const std::string& text) {
  HWND edit = GetDlgItem(box.window, InputBoxEditId);
  if (!edit) throw std::runtime_error("the box is not the input box");
  SendWithTimeout(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

bool EditorDriver::WaitExit(std::chrono::milliseconds timeout) { return process_->Wait(timeout); }

bool EditorDriver::Running() const { return process_->Running(); }

DWORD EditorDriver::ExitCode() const { return process_->ExitCode(); }
