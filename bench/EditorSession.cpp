#include "bench/EditorSession.h"

#include <cwchar>
#include <stdexcept>
#include <string>

#include "bench/Timing.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "support/RemoteWindow.h"

namespace {

using namespace std::chrono_literals;

constexpr int BowRecord = 0;

struct BoxSearch {
  HWND owner;
  HWND found = nullptr;
};

// Returning FALSE ends the enumeration at the first match; TRUE passes on to the next window. The
// owner test keeps out dialogs of other programs, as #32770 is the class of every standard dialog.
BOOL CALLBACK MatchBox(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<BoxSearch*>(context);
  wchar_t className[16];
  if (GetWindow(window, GW_OWNER) != search.owner || !IsWindowVisible(window) ||
      !GetClassNameW(window, className, 16) || std::wcscmp(className, L"#32770") != 0)
    return TRUE;
  search.found = window;
  return FALSE;
}

// The tests' box finder also tells the icon from the screen's pixels, which can take a second: here only
// the box and its title are wanted.
HWND AwaitBox(HWND owner, std::string_view title) {
  BoxSearch search{owner};
  const auto shown = [&] {
    EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  };
  if (!WaitBriefly(shown, 10s)) throw std::runtime_error("the editor showed no box");
  const std::string shownTitle = WindowText(search.found);
  // An unexpected box, such as an error message, is reported with its own text, so the failure
  // names its cause.
  if (shownTitle != title)
    throw std::runtime_error("the editor showed the box " + shownTitle + ": " +
                             WindowText(GetDlgItem(search.found, MessageBoxTextId)));
  return search.found;
}

void Close(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  if (!ok) throw std::runtime_error("the box has no OK button");
  // Posting returns before the box has gone, so callers wait afterwards for what the handler does
  // next.
  PostMessageW(ok, BM_CLICK, 0, 0);
}

}  // namespace

// The handles are looked up in the initialisers, which relies on the header declaring editor
// before them.
EditorSession::EditorSession()
    : read_(editor.Find(Control::CmdRead)),
      save_(editor.Find(Control::CmdSave)),
      list_(editor.Find(Control::lstItem)) {
  if (!read_ || !save_ || !list_) throw std::runtime_error("the editor lacks CmdRead, CmdSave or lstItem");
  if (game.Items().at(BowRecord).Long(ItemKindOffset) != Weapon ||
      !IsRanged(game.Items().at(BowRecord).Long(WeaponClassOffset)))
    throw std::runtime_error("the game's first sample item is not a ranged weapon");
  editor.Click(Control::CmdInit);
  Close(AwaitBox(editor.Window(), InitDoneTitle));
  if (!WaitBriefly([&] { return IsWindowEnabled(read_) != FALSE; }, 10s))
    throw std::runtime_error("\"初始化(&I)\" did not enable \"读取(&R)\"");
  if (!game.OpenItem(BowRecord) || game.Slot() != game.Records().at(BowRecord))
    throw std::runtime_error("the hook did not publish the opened item");
}

void EditorSession::Read() {
  PressRead();
  CheckRead();
}

void EditorSession::PressRead() { SendWithTimeout(read_, BM_CLICK); }

void EditorSession::CheckRead() const {
  if (SendWithTimeout(list_, LB_GETCOUNT) != AttrCount || !IsWindowEnabled(save_))
    throw std::runtime_error("\"读取(&R)\" did not fill the window");
}

void EditorSession::Save() {
  // Posted because the handler does not return while its box is open; a sent press would hold up
  // this thread, which has to close that box.
  PostMessageW(save_, BM_CLICK, 0, 0);
  Close(AwaitBox(editor.Window(), SavedTitle));
  if (!WaitBriefly([&] { return !IsWindowEnabled(save_); }, 10s))
    throw std::runtime_error("\"保存(&S)\" did not disable itself after its success box");
}
