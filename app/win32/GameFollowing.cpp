#include "app/win32/GameFollowing.h"

#include <utility>

#include "app/form/FormTexts.h"
#include "app/form/Layout.h"
#include "app/win32/SettingsFile.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Metrics.h"
#include "base/MessageText.h"
#include "resources/resource.h"

namespace {

// A few looks a second: an item opened shows within a quarter of a second and a read pass, at one
// cross-process read of the slot each time.
constexpr UINT LookPeriod = 250;  // milliseconds

// The line in twips, in the strip above the buttons that the layout leaves empty, as wide as the row of
// buttons below it; its text is centred in the strip's height.
constexpr int LineLeft = 120, LineTop = 0, LineWidth = 5115, LineHeight = 240;

}  // namespace

void GameFollowing::Start(HWND form, std::string settingsPath) {
  form_ = form;
  settingsPath_ = std::move(settingsPath);
  kept_ = LoadSettings(files_, settingsPath_);
  if (kept_.followGame) Switch(true);
}

void GameFollowing::Toggle() {
  if (!Switch(!on_)) return;
  Settings settings = kept_;
  settings.followGame = on_;
  if (StoreSettings(files_, settingsPath_, settings)) {
    kept_ = settings;
    return;
  }
  dialogs_.MsgBox(
      FillIn(SettingsNotKeptText, {SettingsFileName, kept_.followGame ? FollowOnText : FollowOffText}),
      MessageStyle::Error);
}

bool GameFollowing::Tick(UINT_PTR timer) {
  if (timer != TimerId) return false;
  if (on_) Look();
  return true;
}

bool GameFollowing::Switch(bool on) {
  if (on && !line_ && !MakeLine()) {
    dialogs_.ShowFailure(FollowFailedText, GetLastError());
    return false;
  }
  on_ = on;
  if (!on) {
    KillTimer(form_, TimerId);
    ShowWindow(line_, SW_HIDE);
    return true;
  }
  // The game shown when following begins is the one to follow from.
  follower_ = GameFollower();
  Look();
  ShowWindow(line_, SW_SHOWNA);
  SetTimer(form_, TimerId, LookPeriod, nullptr);
  return true;
}

bool GameFollowing::MakeLine() {
  const int dpi = SystemDpi();
  line_ =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE | SS_ENDELLIPSIS,
                      Pixels(LineLeft, dpi), Pixels(LineTop, dpi), Pixels(LineWidth, dpi),
                      Pixels(LineHeight, dpi), form_, reinterpret_cast<HMENU>(INT_PTR{IDC_FOLLOW_LINE}),
                      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form_, GWLP_HINSTANCE)), nullptr);
  if (!line_) return false;
  SendMessageW(line_, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
  return true;
}

void GameFollowing::Look() {
  // A message box, the input box and the library disable the window that owns them, and their loops
  // still hand it its timer's messages.
  follower_.Look(game_, controls_, !IsWindowEnabled(form_));
  const std::string_view note = FollowNoteText(follower_.Note());
  if (note == shown_) return;
  shown_ = note;
  SetWindowTextW(line_, Wide(note).c_str());
}
