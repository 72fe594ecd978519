#pragma once

// A player at the keyboard and mouse (support/Player.h) beside the stand-in game and the editor, which
// is attached and shows the first item: under Wine the windows are left to the window manager, keys and
// clicks go through the X server, and where the keys go is the X server's focus as well as the editor's.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/form/Layout.h"
#include "app/win32/Win32Controls.h"
#include "e2e/Steps.h"
#include "support/Player.h"

namespace steps {

// Two weapons of different classes, each field a value of its own.
enum PlayerItem { Sword, Blade };
inline std::vector<ScenarioItem> SwordAndBlade() {
  std::vector<ScenarioItem> items = {Equipment("长剑", Weapon, 100), Equipment("大刀", Weapon, 500)};
  items[Sword].Set(WeaponClassOffset, 1).Set(ColorIndexOffset, 3);
  items[Blade].Set(WeaponClassOffset, 2);
  return items;
}

struct AtTheKeyboard : testing::Test {
  // The player starts with a click on the window's empty ground, as one does to use a window.
  AtTheKeyboard() {
    OpenAndRead(game, editor, Sword);
    player.Click(editor.Window(), EmptySpot());
  }

  // Right of "退出(&X)" and above the item's frame, where the window has no control.
  static POINT EmptySpot() {
    const int dpi = ScreenDpi();
    return {Pixels(FormClientWidth - 90, dpi), Pixels(120, dpi)};
  }
  static POINT Middle(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  void ClickOn(Control control) const { player.Click(editor.Window(), Middle(editor.ClientRect(control))); }

  // Once the keys go to `control` of the main window, which is the editor's active window and the
  // foreground window; a failure, saying where they go, when EffectTimeout passes first.
  testing::AssertionResult KeysGoTo(Control control) const {
    HWND window = editor.Find(control);
    if (WaitUntil([&] { return KeysGoToWindow(editor.Window()) && editor.Focus() == window; }, EffectTimeout))
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the keys do not go to " << LayoutOf(control).name << ": " << player.KeyboardPlace()
           << "; the editor's focus is on " << NameOf(editor.Focus());
  }
  // Once the keys go to a box of the editor, the active window.
  testing::AssertionResult KeysGoTo(const Box& box) const {
    if (WaitUntil([&] { return KeysGoToWindow(box.window); }, EffectTimeout))
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the keys do not go to the box \"" << box.text << "\": " << player.KeyboardPlace();
  }

  // The editor's open menu; nullptr while none is open.
  HWND Menu() const {
    HWND menu = FindProcessWindow(editor.ProcessId(), L"#32768", L"");
    return menu && IsWindowVisible(menu) ? menu : nullptr;
  }
  bool MenuAfterRightClick() const {
    player.Click(editor.Window(), EmptySpot(), true);
    return WaitUntil([&] { return Menu() != nullptr; }, EffectTimeout);
  }
  // The open menu as the screen shows it, once the same pixels come twice in a row: another process cannot
  // ask the editor's menu for its entries under Wine. Nothing while no menu is open.
  struct MenuPicture {
    RECT frame;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row
    // How many pixels of a part of the menu, in screen coordinates, are in the system's colour.
    std::ptrdiff_t Count(const RECT& part, int systemColour) const {
      const COLORREF c = GetSysColor(systemColour);
      const std::uint32_t rgb = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
      std::ptrdiff_t count = 0;
      for (LONG y = part.top; y < part.bottom; ++y)
        for (LONG x = part.left; x < part.right; ++x)
          count +=
              pixels[std::size_t((y - frame.top) * (frame.right - frame.left) + (x - frame.left))] == rgb;
      return count;
    }
  };
  std::optional<MenuPicture> SettledMenu() const {
    std::optional<MenuPicture> picture, earlier;
    WaitUntil(
        [&] {
          HWND menu = Menu();
          if (!menu) return false;
          earlier = std::move(picture);
          picture.emplace();
          GetWindowRect(menu, &picture->frame);
          picture->pixels = ScreenPixels(picture->frame);
          return earlier && earlier->pixels == picture->pixels;
        },
        EffectTimeout);
    return picture;
  }

  // The box that a key brings, after it has been pressed.
  std::optional<Box> BoxAfter(const std::string& keys) {
    player.Keys(keys);
    return editor.WaitBox();
  }
  // Closes the box with the keys of its answer; true once it has gone and no other box has come.
  bool Answer(const Box& box, const std::string& keys) { return Closed(box, keys) && NoBox(editor); }
  // Closes the box with the keys of its answer; the box that comes next.
  std::optional<Box> BoxAfterAnswer(const Box& box, const std::string& keys) {
    if (!Closed(box, keys)) return std::nullopt;
    return editor.WaitBox();
  }

  Player player;  // before the programs start: their windows are the window manager's
  Session session{SwordAndBlade()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;

 private:
  bool Closed(const Box& box, const std::string& keys) {
    player.Keys(keys);
    return WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }, EffectTimeout);
  }
  std::string NameOf(HWND window) const {
    for (const ControlLayout& row : FormLayout())
      if (editor.Find(row.control) == window) return std::string(row.name);
    return window ? ClassOf(window) : "no control";
  }
  bool KeysGoToWindow(HWND window) const {
    return player.KeyboardReaches(window) && GetForegroundWindow() == window && editor.Active() == window;
  }
};

}  // namespace steps
