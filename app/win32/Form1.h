#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "app/win32/Additions.h"
#include "app/win32/ForumLink.h"
#include "app/win32/GameFollowing.h"
#include "app/win32/ProfileFiles.h"
#include "app/win32/Win32Clipboard.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Dialogs.h"
#include "app/win32/Win32Files.h"
#include "game/GameProcess.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"
#include "item/GameSession.h"
#include "item/ItemMessages.h"
#include "item/ItemState.h"
#include "item/SaveHistory.h"
#include "item/UndoSave.h"
#include "library/LibraryMessages.h"
#include "resources/resource.h"
#include "templates/ZuvOzuIni.h"

// The program's one window. It owns what the handlers share for the run and sends each event to its
// handler.
class Form1 {
 public:
  // `folder`: where the program keeps its files, the template's and the settings, which is the folder of
  // its executable.
  Form1(HINSTANCE instance, std::string folder) : instance_(instance), folder_(std::move(folder)) {}
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Creates the window and its controls, runs Form_Load and shows it centred on the screen; false, with
  // the system's reason left in GetLastError, when the window or one of its controls cannot be created.
  bool Show();
  HWND Window() const { return hwnd_; }
  // For the message loop, before the dialog keys: the shortcuts of the additions, and Enter and F2 on
  // lstItem, which edit its selected entry as a double click does; true when the message was one of them
  // and has been handled.
  bool OwnKey(const MSG& message);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Command(int id, int code);
  void PressFocusedButton();
  bool EntryKey(const MSG& message);
  void UndoSave();
  void Label2_Click();
  void OpenItemLibrary();
  void CopyShownItem();
  void PasteItem();

  HINSTANCE instance_;
  std::string folder_;
  HWND hwnd_ = nullptr;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated

  Win32GamePlatform platform;
  GameProcess hGameProcess{platform};
  ItemState itemState;
  ProcessMemory memory{hGameProcess};
  SaveHistory saves;
  GameSession game{platform, hGameProcess, memory, itemState, saves};
  ProfileFiles profileFiles;
  Win32Files files;
  ZuvOzuIni objIni{profileFiles, files};
  Win32Controls controls;
  ForumLink forumLink;
  Win32Dialogs dialogs;
  Win32Clipboard clipboard;
  GameFollowing following{game, controls, dialogs};
  // In the order of their entries in both menus. In a text box Ctrl+C, Ctrl+V and Ctrl+Z are the box's own.
  Additions additions{{
      {IDM_ITEM_LIBRARY, LibraryMenuText, 'L', true, [] { return true; }, [this] { OpenItemLibrary(); }},
      {IDM_COPY_ITEM, CopyItemMenuText, 'C', false, [this] { return itemState.open; },
       [this] { CopyShownItem(); }},
      {IDM_PASTE_ITEM, PasteItemMenuText, 'V', false, [this] { return itemState.open; },
       [this] { PasteItem(); }},
      {IDM_FOLLOW_GAME, FollowMenuText, 'F', true, [] { return true; }, [this] { following.Toggle(); },
       [this] { return following.On(); }},
      {IDM_UNDO_SAVE, UndoMenuText, 'Z', false, [this] { return CanUndoSave(game); }, [this] { UndoSave(); }},
  }};
};
