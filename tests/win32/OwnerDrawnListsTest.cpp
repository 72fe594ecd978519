// lstItem and the drop-down lists draw their own entries, so that changed values can take a colour. In
// the editor's window each must look exactly as a plain list of the same class, place, font and entries
// does beside it, pixel for pixel: filled, with and without a selection, focused, opened and disabled,
// with entries as high.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/form/Layout.h"
#include "app/win32/ControlWindows.h"
#include "app/win32/FormFrame.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Controls.h"
#include "app/win32/Win32Metrics.h"
#include "item/AttrEntry.h"
#include "item/ItemRecord.h"
#include "support/RemoteWindow.h"
#include "win32/ShownForm.h"

namespace {

constexpr wchar_t TwinHostClass[] = L"Vexmora.PlainLists";

// The editor's window beside a plain window of this program's, at the screen's top-left corner, clear
// of the editor's centred one, that holds the plain twin of one of the editor's lists.
class PlainTwin : public testing::Test {
 protected:
  PlainTwin() {
    if (!controls.Active() || !form.Shown()) throw std::runtime_error("cannot show the editor's window");
    static const bool registered =
        RegisterFormFrameClass(GetModuleHandleW(nullptr), TwinHostClass, DefWindowProcW);
    host = CreateWindowExW(0, TwinHostClass, L"PlainLists", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!registered || !host) throw std::runtime_error("cannot show the plain lists' window");
  }
  ~PlainTwin() override { DestroyWindow(host); }

  HWND Editors(Control list) const { return GetDlgItem(form.Window(), ControlIdOf(list)); }

  // A plain list made as the editor makes `list`, without drawing its own entries, in the host.
  HWND MakeTwin(Control list) {
    const ControlWindow place = ControlWindowOf(LayoutOf(list), SystemDpi());
    const DWORD ownerDrawn = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    EXPECT_EQ(place.style & ownerDrawn, LayoutOf(list).kind == ControlKind::ListBox
                                            ? DWORD(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)
                                            : DWORD(CBS_OWNERDRAWFIXED | CBS_HASSTRINGS));
    HWND twin = CreateWindowExW(place.exStyle, place.className, L"", place.style & ~ownerDrawn, 10, 10,
                                place.width, place.height, host, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(twin, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
    return twin;
  }

  // The list given the focus, with the focus frame shown as the keyboard shows it.
  static void Focus(HWND list) {
    HWND top = GetAncestor(list, GA_ROOT);
    SetForegroundWindow(top);
    SetActiveWindow(top);
    SetFocus(list);
    SendMessageW(top, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    PumpMessages();
  }

  static std::vector<std::uint32_t> FocusedPixels(HWND list) {
    Focus(list);
    RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
    return ClientPixels(list);
  }

  // The opened list of a drop-down list, as it shows once opened from the keyboard.
  static std::vector<std::uint32_t> OpenedPixels(HWND combo) {
    Focus(combo);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    PumpMessages();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    const std::vector<std::uint32_t> pixels = ClientPixels(info.hwndList);
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    PumpMessages();
    return pixels;
  }

  static void ExpectSameLook(HWND drawn, HWND plain, const char* state) {
    RedrawWindow(drawn, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    RedrawWindow(plain, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
    const std::vector<std::uint32_t> drawnPixels = ClientPixels(drawn), plainPixels = ClientPixels(plain);
    ASSERT_EQ(drawnPixels.size(), plainPixels.size()) << state;
    int differ = 0;
    for (std::size_t i = 0; i < drawnPixels.size(); ++i) differ += drawnPixels[i] != plainPixels[i];
    EXPECT_EQ(differ, 0) << state << ": pixels that differ from the plain list's";
  }

  const EditorControls controls;
  const ShownForm form;
  HWND host = nullptr;
};

TEST_F(PlainTwin, TheAttributeListLooksAsAPlainListBox) {
  HWND drawn = Editors(Control::lstItem);
  HWND plain = MakeTwin(Control::lstItem);
  EXPECT_EQ(SendMessageW(drawn, LB_GETITEMHEIGHT, 0, 0), SendMessageW(plain, LB_GETITEMHEIGHT, 0, 0));
  for (int index = 0; index < AttrCount; ++index) {
    const std::wstring entry = Wide(AttrEntry(index, std::to_string(index % 2 ? 1000 + index : -index)));
    for (HWND list : {drawn, plain})
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  for (HWND list : {drawn, plain}) EnableWindow(list, TRUE);
  ExpectSameLook(drawn, plain, "filled");
  for (HWND list : {drawn, plain}) SendMessageW(list, LB_SETCURSEL, 3, 0);
  ExpectSameLook(drawn, plain, "an entry selected");
  EXPECT_EQ(FocusedPixels(drawn), FocusedPixels(plain)) << "focused";
  for (HWND list : {drawn, plain}) SendMessageW(list, LB_SETTOPINDEX, 20, 0);
  ExpectSameLook(drawn, plain, "scrolled");
  for (HWND list : {drawn, plain}) EnableWindow(list, FALSE);
  ExpectSameLook(drawn, plain, "disabled");
}

TEST_F(PlainTwin, TheDropDownListsLookAsPlainOnes) {
  for (const Control list : {Control::cbItemColor, Control::cbBowCount}) {
    SCOPED_TRACE(LayoutOf(list).name);
    HWND drawn = Editors(list);
    HWND plain = MakeTwin(list);
    RECT drawnRect{}, plainRect{};
    GetWindowRect(drawn, &drawnRect);
    GetWindowRect(plain, &plainRect);
    EXPECT_EQ(drawnRect.bottom - drawnRect.top, plainRect.bottom - plainRect.top);
    for (const int item : {-1, 0})
      EXPECT_EQ(SendMessageW(drawn, CB_GETITEMHEIGHT, WPARAM(item), 0),
                SendMessageW(plain, CB_GETITEMHEIGHT, WPARAM(item), 0))
          << "item " << item;
    const std::size_t entries = SendMessageW(drawn, CB_GETCOUNT, 0, 0);
    ASSERT_GT(entries, 2u);
    for (std::size_t index = 0; index < entries; ++index) {
      std::wstring entry(SendMessageW(drawn, CB_GETLBTEXTLEN, index, 0), L'\0');
      SendMessageW(drawn, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
      SendMessageW(plain, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    for (HWND combo : {drawn, plain}) EnableWindow(combo, TRUE);
    ExpectSameLook(drawn, plain, "nothing selected");
    for (HWND combo : {drawn, plain}) SendMessageW(combo, CB_SETCURSEL, 2, 0);
    ExpectSameLook(drawn, plain, "an entry selected");
    EXPECT_EQ(FocusedPixels(drawn), FocusedPixels(plain)) << "focused";
    EXPECT_EQ(OpenedPixels(drawn), OpenedPixels(plain)) << "opened";
    for (HWND combo : {drawn, plain}) EnableWindow(combo, FALSE);
    ExpectSameLook(drawn, plain, "disabled");
    DestroyWindow(plain);
  }
}

}  // namespace
