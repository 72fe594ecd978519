#include "support/RemoteWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "support/Programs.h"

namespace {

// Generous deadlines: a loaded machine is slow to answer, and a wait ends as soon as its condition holds.
constexpr UINT AnswerMilliseconds = 20000;
constexpr auto ForegroundTimeout = std::chrono::seconds(20);
// A box is painted soon after it shows, but on a loaded machine that can take seconds.
constexpr auto PaintTimeout = std::chrono::seconds(20);

struct DescendantSearch {
  int id;
  HWND found = nullptr;
};

BOOL CALLBACK MatchId(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<DescendantSearch*>(context);
  if (GetDlgCtrlID(window) != search.id) return TRUE;
  search.found = window;
  return FALSE;
}

struct BoxSearch {
  HWND owner;
  bool visibleOnly;
  HWND found = nullptr;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<BoxSearch*>(context);
  if (GetWindow(window, GW_OWNER) != search.owner || (search.visibleOnly && !IsWindowVisible(window)) ||
      ClassOf(window) != "#32770") {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

bool IsList(HWND window) { return ClassOf(window) == "ListBox"; }

bool IsExtended(WORD key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

void Send(std::vector<INPUT> inputs) {
  if (SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
    throw std::runtime_error("SendInput refused the input");
  }
}

// A virtual key that no keyboard has and no program acts on.
constexpr WORD MarkerKey = 0xE8;

// Sends the input and returns once the window's thread has read it, and so has handled it, or has
// opened a box on the way (whose own loop reads what follows). No message can tell, since a thread
// takes sent and posted messages before input; a key pressed after the input can: the thread's key
// state shows it down once the thread has read it, and this thread shares that state while attached to
// the thread's input. (The toggle bit cannot tell: a key peeked at and then taken may toggle it twice.)
// Attaching resets the key state, so it comes before the input. When the window is not in the
// foreground, where the input goes, only a message round trip is waited for. The input may close the
// window; then there is nothing to wait for.
void SendAndSettle(HWND window, const std::vector<INPUT>& inputs) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  const bool attached = thread && GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == thread &&
                        AttachThreadInput(GetCurrentThreadId(), thread, TRUE);
  Send(inputs);
  if (attached) {
    const auto read = [&](bool down) {
      WaitUntil([&] { return !IsWindow(window) || bool(GetKeyState(MarkerKey) & 0x80) == down; },
                ForegroundTimeout);
    };
    Send({Key(MarkerKey, false)});
    read(true);
    Send({Key(MarkerKey, true)});
    read(false);
    AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
  }
  DWORD_PTR result;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, AnswerMilliseconds, &result);
}

// Pixels drawn by `paint` into a fresh 32-bit bitmap, row by row, as 0x00RRGGBB values.
template <typename Paint>
std::vector<std::uint32_t> Pixels(int width, int height, Paint paint) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const UniqueMemoryDc dc = ScreenMemoryDc();
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) throw std::runtime_error("cannot make a bitmap to read pixels into");
  std::vector<std::uint32_t> pixels;
  {
    const SelectedObject selected(dc, bitmap);
    paint(dc);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels.assign(first, first + std::size_t(width) * std::size_t(height));
  }
  DeleteObject(bitmap);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

std::vector<std::uint32_t> Rendered(HICON icon, int size, COLORREF background) {
  return Pixels(size, size, [&](HDC dc) {
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  });
}

bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 8) return false;
  }
  return true;
}

// The share of the icon's opaque pixels (the same on black and on white) that the screen shows.
double Likeness(const std::vector<std::uint32_t>& screen, HICON icon, int size) {
  const std::vector<std::uint32_t> onBlack = Rendered(icon, size, RGB(0, 0, 0));
  const std::vector<std::uint32_t> onWhite = Rendered(icon, size, RGB(255, 255, 255));
  int opaque = 0;
  int alike = 0;
  for (std::size_t i = 0; i < screen.size(); ++i) {
    if (onBlack[i] != onWhite[i]) continue;
    ++opaque;
    alike += Near(onBlack[i], screen[i]);
  }
  return opaque ? double(alike) / opaque : 0;
}

BOOL CALLBACK FindIconStatic(HWND child, LPARAM context) {
  if (ClassOf(child) != "Static" || (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
  *reinterpret_cast<HWND*>(context) = child;
  return FALSE;
}

// A box's icon lives in the box's process, where this one cannot read it; its pixels on the screen are
// compared with the system's icons drawn here instead, once the box has been painted: until one of them
// shows, or the box goes, or the deadline passes.
std::string IconOf(HWND box) {
  HWND iconStatic = nullptr;
  EnumChildWindows(box, FindIconStatic, reinterpret_cast<LPARAM>(&iconStatic));
  if (!iconStatic) return {};
  struct Known {
    LPCWSTR id;
    const char* name;
  };
  const int size = GetSystemMetrics(SM_CXICON);
  std::string name;
  double closest = 0;
  POINT corner{0, 0};
  const bool shown = WaitUntil(
      [&] {
        corner = {0, 0};
        ClientToScreen(iconStatic, &corner);
        const std::vector<std::uint32_t> screen =
            ScreenPixels(RECT{corner.x, corner.y, corner.x + size, corner.y + size});
        double best = 0.95;
        for (const Known& known : {Known{IDI_INFORMATION, "information"}, Known{IDI_ERROR, "error"},
                                   Known{IDI_QUESTION, "question"}, Known{IDI_WARNING, "warning"}}) {
          const double likeness = Likeness(screen, LoadIconW(nullptr, known.id), size);
          closest = std::max(closest, likeness);
          if (likeness > best) {
            best = likeness;
            name = known.name;
          }
        }
        return !name.empty() || !IsWindowVisible(box);
      },
      PaintTimeout);
  if (!shown) {
    // Says why, for the test that then fails on an unknown icon.
    const POINT middle{corner.x + size / 2, corner.y + size / 2};
    HWND over = WindowFromPoint(middle);
    std::fprintf(stderr, "the box's icon at (%ld, %ld) is none of the system's (%.0f %% alike at best); %s\n",
                 long(corner.x), long(corner.y), closest * 100,
                 over == iconStatic ? "nothing covers it"
                                    : ("a window of class " + ClassOf(over) + " is on top").c_str());
  }
  return name;
}

// Windows lets a program that is not in the foreground bring a window forward only while it shares the
// input of the foreground window's thread (the tests' program loses the foreground to each editor it
// starts); Wine lets any program.
void RequestForeground(HWND window) {
  const DWORD self = GetCurrentThreadId();
  const DWORD holder = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const bool attached = holder && holder != self && AttachThreadInput(self, holder, TRUE);
  SetForegroundWindow(window);
  if (attached) AttachThreadInput(self, holder, FALSE);
}

}  // namespace

LRESULT SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, AnswerMilliseconds, &result)) {
    throw std::runtime_error("window " + ClassOf(window) + " does not answer message " +
                             std::to_string(message));
  }
  return LRESULT(result);
}

std::string WindowText(HWND window) {
  const auto length = SendWithTimeout(window, WM_GETTEXTLENGTH);
  std::wstring text(length + 1, L'\0');
  text.resize(SendWithTimeout(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return Utf8(text);
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

std::string ClassOf(HWND window) {
  WCHAR name[256];
  return Utf8(std::wstring(name, GetClassNameW(window, name, 256)));
}

HWND FindDescendant(HWND root, int id) {
  DescendantSearch search{id};
  EnumChildWindows(root, MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool Usable(HWND window) {
  for (; window; window = GetAncestor(window, GA_PARENT)) {
    if (!IsWindowEnabled(window)) return false;
    if (!(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) return true;
  }
  return true;
}

RECT ClientRectIn(HWND window, HWND ancestor) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, ancestor, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<std::string> ListEntries(HWND list) {
  const bool listBox = IsList(list);
  const auto count = SendWithTimeout(list, listBox ? LB_GETCOUNT : CB_GETCOUNT);
  std::vector<std::string> entries;
  for (LRESULT i = 0; i < count; ++i) {
    const auto length = SendWithTimeout(list, listBox ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, i);
    std::wstring entry(length + 1, L'\0');
    entry.resize(SendWithTimeout(list, listBox ? LB_GETTEXT : CB_GETLBTEXT, i,
                                 reinterpret_cast<LPARAM>(entry.data())));
    entries.push_back(Utf8(entry));
  }
  return entries;
}

int ListSelection(HWND list) {
  return int(SendWithTimeout(list, IsList(list) ? LB_GETCURSEL : CB_GETCURSEL));
}

void SelectEntry(HWND list, int index) {
  const bool listBox = IsList(list);
  SendWithTimeout(list, listBox ? LB_SETCURSEL : CB_SETCURSEL, WPARAM(index));
  const WPARAM notice = MAKEWPARAM(GetDlgCtrlID(list), listBox ? LBN_SELCHANGE : CBN_SELCHANGE);
  SendWithTimeout(GetParent(list), WM_COMMAND, notice, reinterpret_cast<LPARAM>(list));
}

RECT EntryRect(HWND list, int index) {
  const auto top = SendWithTimeout(list, LB_GETTOPINDEX);
  RECT client;
  GetClientRect(list, &client);
  const auto height = SendWithTimeout(list, LB_GETITEMHEIGHT, index);
  if (index < top || (index - top + 1) * height > client.bottom)
    SendWithTimeout(list, LB_SETTOPINDEX, WPARAM(index));
  RECT rect{};
  if (SendWithTimeout(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&rect)) == LB_ERR) {
    throw std::runtime_error("the list has no entry " + std::to_string(index));
  }
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::optional<Box> FindOwnedBox(HWND owner, const std::vector<int>& textIds) {
  BoxSearch search{owner, true};
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return std::nullopt;
  Box box;
  box.window = search.found;
  box.title = WindowText(box.window);
  for (int id : textIds) {
    if (HWND text = GetDlgItem(box.window, id)) {
      box.text = WindowText(text);
      break;
    }
  }
  for (HWND child = GetWindow(box.window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (ClassOf(child) != "Button" || !(style & WS_VISIBLE)) continue;
    box.buttons.push_back(GetDlgCtrlID(child));
    if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) box.defaultButton = GetDlgCtrlID(child);
  }
  box.icon = IconOf(box.window);
  return box;
}

bool HasOwnedDialog(HWND owner) {
  BoxSearch search{owner, false};
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
  return search.found != nullptr;
}

std::optional<Box> WaitOwnedBox(HWND owner, std::chrono::milliseconds timeout,
                                const std::vector<int>& textIds) {
  std::optional<Box> box;
  WaitUntil([&] { return (box = FindOwnedBox(owner, textIds)).has_value(); }, timeout);
  return box;
}

bool PressBoxButton(const Box& box, int buttonId, std::chrono::milliseconds timeout) {
  HWND button = GetDlgItem(box.window, buttonId);
  if (!button) throw std::runtime_error("the box has no button " + std::to_string(buttonId));
  PostMessageW(button, BM_CLICK, 0, 0);
  return WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }, timeout);
}

bool BringToForeground(HWND window) {
  HWND top = GetAncestor(window, GA_ROOT);
  // Asked again now and then: the window manager may let a window that was closing just now take the
  // focus back after the first request.
  int polls = 0;
  HWND active = nullptr;
  const bool came = WaitUntil(
      [&] {
        active = GetLastActivePopup(top);
        if (GetForegroundWindow() == active) return true;
        if (polls++ % 25 == 0) RequestForeground(active);
        return false;
      },
      ForegroundTimeout);
  if (!came) {
    HWND foreground = GetForegroundWindow();
    std::fprintf(stderr, "a window of class %s stays in the foreground instead of one of class %s\n",
                 foreground ? ClassOf(foreground).c_str() : "(none)", ClassOf(active).c_str());
  }
  return came;
}

void PressKeys(HWND window, const std::vector<WORD>& virtualKeys) {
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.insert(inputs.end(), {Key(key, false), Key(key, true)});
  SendAndSettle(window, inputs);
}

void PressWithModifier(HWND window, WORD modifier, WORD virtualKey) {
  SendAndSettle(window,
                {Key(modifier, false), Key(virtualKey, false), Key(virtualKey, true), Key(modifier, true)});
}

void TypeText(HWND window, const std::string& text) {
  std::vector<INPUT> inputs;
  for (wchar_t unit : Wide(text)) {
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = unit;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  }
  SendAndSettle(window, inputs);
}

namespace {

// The last click's spot and time. A click that comes within the double-click time and rectangle of the
// one before is taken as the second half of a double click, which an edit box answers without taking
// the focus and a header without a click of its own: the focus may have moved elsewhere by keys since,
// so a single click waits that time out, as a user's clicks are that far apart. The time is taken once
// the click has gone: on a loaded machine the test can stall between noting the time and sending.
struct LastClick {
  POINT spot{};
  DWORD tick = 0;
  bool any = false;
};
LastClick lastClick;

void WaitOutDoubleClick(POINT screen, int clicks) {
  const DWORD doubleClickTime = GetDoubleClickTime();
  const bool sameSpot = std::abs(screen.x - lastClick.spot.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                        std::abs(screen.y - lastClick.spot.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  const DWORD since = GetTickCount() - lastClick.tick;
  if (clicks == 1 && lastClick.any && sameSpot && since <= doubleClickTime)
    Sleep(doubleClickTime - since + 1);
}

}  // namespace

void MouseClick(HWND window, POINT screen, int clicks, MouseButton button) {
  HWND under = WindowFromPoint(screen);
  if (under != window && !IsChild(window, under)) {
    throw std::runtime_error("another window covers the spot to click: " + ClassOf(under));
  }
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = LONG((screen.x * 65535 + width / 2) / (width - 1));
  move.mi.dy = LONG((screen.y * 65535 + height / 2) / (height - 1));
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  // The pointer comes to rest over the spot before the button goes down: sent in one batch with the
  // move, the first click of a Wine session was lost in about one run of three.
  SendAndSettle(window, {move});
  const bool moved = WaitUntil(
      [&] {
        POINT now{};
        return GetCursorPos(&now) && std::abs(now.x - screen.x) <= 1 && std::abs(now.y - screen.y) <= 1;
      },
      ForegroundTimeout);
  if (!moved) throw std::runtime_error("the pointer did not come to the spot to click");
  WaitOutDoubleClick(screen, clicks);
  std::vector<INPUT> inputs;
  const bool left = button == MouseButton::Left;
  for (int i = 0; i < clicks; ++i) {
    for (DWORD flag : {left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN,
                       left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP}) {
      INPUT press{};
      press.type = INPUT_MOUSE;
      press.mi.dwFlags = flag;
      inputs.push_back(press);
    }
  }
  SendAndSettle(window, inputs);
  lastClick = {screen, GetTickCount(), true};
}

namespace {

GUITHREADINFO ThreadInfoOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return {};
  return info;
}

}  // namespace

HWND FocusOf(HWND window) { return ThreadInfoOf(window).hwndFocus; }

HWND ActiveOf(HWND window) { return ThreadInfoOf(window).hwndActive; }

std::vector<std::uint32_t> PixelsOf(HDC source, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  return Pixels(width, height,
                [&](HDC dc) { BitBlt(dc, 0, 0, width, height, source, area.left, area.top, SRCCOPY); });
}

std::vector<std::uint32_t> ScreenPixels(const RECT& screen) { return PixelsOf(WindowDC(nullptr), screen); }

std::vector<std::uint32_t> ClientPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return PixelsOf(WindowDC(window), client);
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
