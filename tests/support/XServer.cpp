#include "support/XServer.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "app/win32/WideText.h"
#include "support/Programs.h"

namespace {

// A loaded machine can take its time to start a program on the host.
constexpr auto HostTimeout = std::chrono::seconds(20);
constexpr wchar_t DriverKey[] = L"Software\\Wine\\X11 Driver";
constexpr wchar_t ManagedValue[] = L"Managed";

// Wine's name on the host of a file on its drives.
std::string UnixPath(const std::wstring& path) {
  using ToUnix = char*(CDECL*)(const WCHAR*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (!toUnix) throw std::runtime_error("the X server is asked only under Wine");
  char* unix = toUnix(path.c_str());
  if (!unix) throw std::runtime_error("Wine gives no host name for " + Utf8(path));
  std::string converted = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return converted;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a shell command on the host and returns what it printed. Wine starts a host program as asked but
// gives no handle to wait on, so the command leaves its output under a second name once it has ended,
// and that name is waited for.
std::string HostOutput(const std::string& command) {
  static std::atomic<int> runs;
  const TempFolder folder;
  const std::wstring done = folder.File(L"output-" + std::to_wstring(++runs));
  const std::string unixDone = UnixPath(done);
  const std::string script = "(" + command + ") >" + Quoted(unixDone + ".part") + " 2>&1; mv " +
                             Quoted(unixDone + ".part") + " " + Quoted(unixDone);
  std::wstring commandLine = L"/bin/sh -c \"" + Wide(script) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    throw std::runtime_error("cannot start a shell on the host (error " + std::to_string(GetLastError()) +
                             ")");
  if (started.hProcess) CloseHandle(started.hProcess);
  if (started.hThread) CloseHandle(started.hThread);
  if (!WaitUntil([&] { return GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, HostTimeout))
    throw std::runtime_error("the host did not run: " + command);
  return ReadWholeFile(done);
}

// Runs an X tool whose output ends with "ok" when it has done its part.
void HostStep(const std::string& command) {
  const std::string output = HostOutput(command + " && echo ok");
  if (output.size() < 3 || output.compare(output.size() - 3, 3, "ok\n") != 0)
    throw std::runtime_error(command + " failed: " + output);
}

}  // namespace

std::uint32_t XFocus() {
  // -f: the window that has the focus itself, not the window manager's frame around it.
  const std::string output = HostOutput("xdotool getwindowfocus -f");
  try {
    return std::uint32_t(std::stoul(output));
  } catch (const std::exception&) {
    throw std::runtime_error("xdotool names no focused window: " + output);
  }
}

std::uint32_t XWindowOf(HWND topLevel) {
  return std::uint32_t(reinterpret_cast<UINT_PTR>(GetPropW(topLevel, L"__wine_x11_whole_window")));
}

// A window manager names its own check window on the root window, and names it again on that window; the
// root keeps the name after the window manager has ended, the window does not outlive it.
bool XWindowManagerRuns() {
  const std::string root = HostOutput("xprop -root _NET_SUPPORTING_WM_CHECK");
  const std::size_t id = root.find("# 0x");
  if (id == std::string::npos) return false;
  const std::string window =
      root.substr(id + 2, root.find_first_not_of("0123456789abcdefx", id + 2) - id - 2);
  return HostOutput("xprop -id " + window + " _NET_SUPPORTING_WM_CHECK").find("# " + window) !=
         std::string::npos;
}

void XKeys(const std::string& keys) {
  for (char c : keys)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '_' && c != ' ')
      throw std::invalid_argument("not a list of key names: " + keys);
  HostStep("xdotool key " + keys);
}

void XType(const std::string& text) { HostStep("xdotool type --delay 20 " + Quoted(text)); }

void XClick(POINT screen, int button) {
  HostStep("xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click " +
           std::to_string(button));
}

ManagedWindows::ManagedWindows() {
  if (!XWindowManagerRuns()) {
    const std::string started = HostOutput("openbox --sm-disable </dev/null >/dev/null 2>&1 & echo $!");
    for (char c : started)
      if (std::isdigit(static_cast<unsigned char>(c))) windowManager_ += c;
    if (!WaitUntil(XWindowManagerRuns, HostTimeout))
      throw std::runtime_error("no window manager runs on the X server, and openbox did not start");
  }
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, DriverKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot open Wine's settings of its X11 driver");
  wchar_t value[16] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  if (RegQueryValueExW(key, ManagedValue, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
      ERROR_SUCCESS)
    before_ = value;
  const wchar_t on[] = L"Y";
  const LONG set = RegSetValueExW(key, ManagedValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(on), sizeof on);
  RegCloseKey(key);
  if (set != ERROR_SUCCESS) throw std::runtime_error("cannot leave the windows to the window manager");
}

ManagedWindows::~ManagedWindows() {
  // The programs whose windows were left to it have ended by now; the suite goes on without it. Should
  // the host not answer, it is left running, where it only watches the focus of what Wine manages itself.
  try {
    if (!windowManager_.empty())
      HostOutput("kill " + windowManager_ + "; while kill -0 " + windowManager_ +
                 " 2>/dev/null; do sleep 0.05; done");
  } catch (const std::runtime_error&) {
  }
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, DriverKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
  if (before_)
    RegSetValueExW(key, ManagedValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(before_->c_str()),
                   DWORD((before_->size() + 1) * sizeof(wchar_t)));
  else
    RegDeleteValueW(key, ManagedValue);
  RegCloseKey(key);
}
