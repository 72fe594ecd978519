/*
 * Turns key names, text and clicks into real input, choosing the route in each call: the X
 * server's functions under Wine, the SendInput helpers elsewhere. On the SendInput route, keys and
 * text go to whichever window is in the foreground at that moment, while a click names its window.
 */
#include "support/Player.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/Programs.h"
#include "support/RemoteWindow.h"

namespace {

struct KeyName {
  const char* name;
  WORD key;
};
constexpr KeyName KeyNames[] = {
    {"Return", VK_RETURN},  {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},     {"space", VK_SPACE},
    {"BackSpace", VK_BACK}, {"Up", VK_UP},         {"Down", VK_DOWN},   {"Home", VK_HOME},
    {"End", VK_END},        {"F2", VK_F2},         {"F10", VK_F10},     {"Menu", VK_APPS},
    {"ctrl", VK_CONTROL},   {"alt", VK_MENU},      {"shift", VK_SHIFT},
};

// Names match exactly, case included. A letter's or digit's virtual key is its upper-case ASCII
// code, so "l" gives 0x4C; anything else throws.
WORD VirtualKey(const std::string& name) {
  for (const KeyName& known : KeyNames)
    if (name == known.name) return known.key;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return WORD(std::toupper(static_cast<unsigned char>(name[0])));
  throw std::invalid_argument("no such key: " + name);
}

std::string WindowName(HWND window) {
  if (!window) return "no window";
  return ClassOf(window) + " \"" + WindowText(window) + "\"";
}

}  // namespace

Player::Player() {
  if (UnderWine()) managed_.emplace();
}

void Player::Keys(const std::string& keys) const {
  if (UnderWine()) return XKeys(keys);
  std::istringstream names(keys);
  for (std::string name; names >> name;) {
    // Splits at the first plus, "ctrl+l" into "ctrl" and "l". A second plus stays in the key's
    // name, which VirtualKey then refuses.
    const std::size_t plus = name.find('+');
    // Asked anew for each key, since the key before may have opened or closed a window.
    HWND foreground = GetForegroundWindow();
    if (plus == std::string::npos)
      PressKeys(foreground, {VirtualKey(name)});
    else
      PressWithModifier(foreground, VirtualKey(name.substr(0, plus)), VirtualKey(name.substr(plus + 1)));
  }
}

void Player::Type(const std::string& text) const {
  if (UnderWine()) return XType(text);
  TypeText(GetForegroundWindow(), text);
}

void Player::Click(HWND window, POINT client, bool right) const {
  POINT screen = client;
  ClientToScreen(window, &screen);
  if (UnderWine()) return XClick(screen, right ? 3 : 1);
  MouseClick(window, screen, 1, right ? MouseButton::Right : MouseButton::Left);
}

bool Player::KeyboardReaches(HWND topLevel) const {
  if (!UnderWine()) return GetForegroundWindow() == topLevel;
  const std::uint32_t window = XWindowOf(topLevel);
  // Zero is ruled out first, so that a window without an X window cannot match a focus of zero.
  return window != 0 && XFocus() == window;
}

std::string Player::KeyboardPlace() const {
  std::string place = "the foreground window is " + WindowName(GetForegroundWindow());
  if (UnderWine()) place += ", the X server's focus X window " + std::to_string(XFocus());
  return place;
}
