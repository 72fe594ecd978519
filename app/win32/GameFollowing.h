#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/form/Settings.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Dialogs.h"
#include "app/win32/Win32Files.h"
#include "item/GameFollower.h"
#include "item/GameSession.h"

// "跟随游戏(&F)" in the window: the choice kept in the settings file, a timer that has the follower look
// at the game four times a second while following is on, and a line above the buttons that says what
// following does. While following is off there is neither timer nor line: the window is the layout's.
class GameFollowing {
 public:
  // The window's timer of the looks, which WM_TIMER names.
  static constexpr UINT_PTR TimerId = 1;

  GameFollowing(GameSession& game, Win32Controls& controls, Win32Dialogs& dialogs)
      : game_(game), controls_(controls), dialogs_(dialogs) {}
  GameFollowing(const GameFollowing&) = delete;
  GameFollowing& operator=(const GameFollowing&) = delete;

  // Once the window's controls are made: follows the game when the settings file at `settingsPath`
  // says so.
  void Start(HWND form, std::string settingsPath);
  bool On() const { return on_; }
  // The addition's entry and shortcut: turns following on or off, and keeps the choice for the next
  // start; a box says so when the settings file cannot be written.
  void Toggle();
  // For WM_TIMER: one look at the game; false for a timer that is not following's.
  bool Tick(UINT_PTR timer);

 private:
  // False, with following as it was, when it cannot be turned on.
  bool Switch(bool on);
  bool MakeLine();
  void Look();

  GameSession& game_;
  Win32Controls& controls_;
  Win32Dialogs& dialogs_;
  Win32Files files_;
  HWND form_ = nullptr;
  std::string settingsPath_;
  Settings kept_;  // what the settings file holds, which the next start follows
  bool on_ = false;
  HWND line_ = nullptr;     // made when following is first turned on; the form destroys it with itself
  std::string_view shown_;  // the note on the line
  GameFollower follower_;
};
