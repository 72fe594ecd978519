// The window's font against its boxes, measured in the window itself: the longest values fit the
// base-stat boxes, every entry fits its drop-down list and every note of following the game fits its
// line, at the screen's dots per inch and at 144.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/form/Layout.h"
#include "app/win32/Form1.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Metrics.h"
#include "item/GameFollower.h"
#include "resources/resource.h"
#include "support/Programs.h"
#include "win32/ShownForm.h"

namespace {

// Set for a second run of this test program at another resolution: the resolution it must see.
constexpr wchar_t ExpectedDpiVariable[] = L"VEXMORA_EXPECT_DPI";
constexpr char FitTest[] = "FormFont.LongestValuesFitTheirBoxes";

// A text in a control's own font.
SIZE Extent(HWND control, const std::string& text) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  const WindowDC dc(control);
  const SelectedObject selected(dc, font);
  const std::wstring wide = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
  return size;
}

int LineHeight(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  const WindowDC dc(control);
  const SelectedObject selected(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

std::vector<std::string> Entries(HWND list) {
  std::vector<std::string> entries;
  const int count = int(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring text(SendMessageW(list, CB_GETLBTEXTLEN, i, 0), L'\0');
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    entries.push_back(Utf8(text));
  }
  return entries;
}

// The widest of the five-character values a base-stat box was made for, such as "-1002", in the box's
// font: the widest digit five times or after a minus sign.
std::string WidestValue(HWND box) {
  std::string widest;
  for (char digit = '0'; digit <= '9'; ++digit) {
    for (std::string value : {std::string(5, digit), std::string(1, '-').append(4, digit)})
      if (Extent(box, value).cx > Extent(box, widest).cx) widest = value;
  }
  return widest;
}

bool BaseStatBox(int index) { return index != 12 && index != 13 && index != 22; }

TEST(FormFont, LongestValuesFitTheirBoxes) {
  const int dpi = SystemDpi();
  if (const wchar_t* expected = _wgetenv(ExpectedDpiVariable)) {
    ASSERT_EQ(dpi, _wtoi(expected));
  }
  const EditorControls controls;
  ASSERT_TRUE(controls.Active());
  const ShownForm form;
  ASSERT_TRUE(form.Shown());
  const HWND window = form.Window();
  const auto find = [window](Control control) { return GetDlgItem(window, ControlIdOf(control)); };
  ASSERT_NE(reinterpret_cast<HFONT>(SendMessageW(find(txtItemNum(0)), WM_GETFONT, 0, 0)), nullptr);

  for (int index = 0; index < txtItemNumCount; ++index) {
    if (!BaseStatBox(index)) continue;
    const HWND box = find(txtItemNum(index));
    RECT client;
    GetClientRect(box, &client);
    const auto margins = DWORD(SendMessageW(box, EM_GETMARGINS, 0, 0));
    const int room = client.right - LOWORD(margins) - HIWORD(margins);
    const std::string value = WidestValue(box);
    EXPECT_LE(Extent(box, value).cx, room) << "txtItemNum(" << index << ") at " << dpi << " dpi: " << value;
    EXPECT_LE(LineHeight(box), client.bottom) << "txtItemNum(" << index << ") at " << dpi << " dpi";
  }

  for (Control list : {Control::cbItemColor, Control::cbBowDef, Control::cbBowCount}) {
    const HWND combo = find(list);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    // A pixel on each side is kept for the focus frame drawn around the entry.
    const int room = info.rcItem.right - info.rcItem.left - 2;
    const std::vector<std::string> entries = Entries(combo);
    ASSERT_FALSE(entries.empty());
    for (const std::string& entry : entries)
      EXPECT_LE(Extent(combo, entry).cx, room) << LayoutOf(list).name << " at " << dpi << " dpi: " << entry;
  }

  SendMessageW(window, WM_SYSCOMMAND, IDM_FOLLOW_GAME, 0);
  const HWND line = GetDlgItem(window, IDC_FOLLOW_LINE);
  ASSERT_NE(line, nullptr);
  RECT client;
  GetClientRect(line, &client);
  EXPECT_LE(LineHeight(line), client.bottom) << "following's line at " << dpi << " dpi";
  for (FollowNote note : {FollowNote::NotAttached, FollowNote::Following, FollowNote::BoxOpen,
                          FollowNote::UnsavedEdits, FollowNote::Unreadable, FollowNote::GameEnded}) {
    const std::string text(FollowNoteText(note));
    EXPECT_LE(Extent(line, text).cx, client.right) << "following's line at " << dpi << " dpi: " << text;
  }
}

// The screen's resolution for programs started from now on, put back when it ends.
class ScreenDpi {
 public:
  explicit ScreenDpi(DWORD dpi) {
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                    KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
    DWORD size = sizeof before_;
    had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&before_), &size) ==
           ERROR_SUCCESS;
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  }
  ~ScreenDpi() {
    if (had_)
      RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&before_),
                     sizeof before_);
    else
      RegDeleteValueW(key_, L"LogPixels");
    RegCloseKey(key_);
  }
  ScreenDpi(const ScreenDpi&) = delete;
  ScreenDpi& operator=(const ScreenDpi&) = delete;

 private:
  HKEY key_ = nullptr;
  DWORD before_ = 0;
  bool had_ = false;
};

// Runs one test of this program in a new process; its exit code and what it printed.
struct TestRun {
  DWORD exitCode;
  std::string output;
};

TestRun RunOwnTest(const std::string& test, int dpi) {
  const TempFolder folder;
  const std::wstring log = folder.File(L"output.txt");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE output =
      CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), DWORD(self.size())));
  std::wstring command = L"\"" + self + L"\" --gtest_filter=" + Wide(test);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = output;
  PROCESS_INFORMATION process{};
  SetEnvironmentVariableW(ExpectedDpiVariable, std::to_wstring(dpi).c_str());
  const bool started = CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  SetEnvironmentVariableW(ExpectedDpiVariable, nullptr);
  CloseHandle(output);
  if (!started) return {DWORD(-1), "could not start " + Utf8(self)};
  if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {exitCode, ReadWholeFile(log)};
}

TEST(FormFont, LongestValuesFitTheirBoxesAt96And144Dpi) {
  if (!UnderWine())
    GTEST_SKIP() << "Windows takes a new resolution only at the next sign-in; set the display's scale (150 % "
                    "is 144 dpi), sign in again and run the tests once more";
  for (int dpi : {96, 144}) {
    const ScreenDpi screen(dpi);
    const TestRun run = RunOwnTest(FitTest, dpi);
    EXPECT_EQ(run.exitCode, 0u) << dpi << " dpi:\n" << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << dpi << " dpi:\n" << run.output;
  }
}

}  // namespace
