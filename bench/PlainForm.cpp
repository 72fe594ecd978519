/*
 * Fills a form's controls from another process's memory with plain Win32 calls, and draws them on
 * request. The constructor collects the texts and window handles that later calls reuse, then
 * leaves the form locked. Read pulls the item's fields through ReadLong straight into the controls
 * and unlocks the form; Lock disables it again for the next press. Both go through SetFrames,
 * which also remembers the arrow frame's state in bowEnabled_.
 */
#include "bench/PlainForm.h"

#include "app/form/Layout.h"
#include "app/win32/ScopedGdi.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Metrics.h"
#include "bench/Timing.h"
#include "game/Hook.h"
#include "item/ItemRecord.h"

namespace {

// Walks up the chain of containers, so nesting of any depth counts, but a control is not inside
// itself. Callers that want the frame too must test for it separately.
bool Inside(Control control, Control frame) {
  for (auto container = ContainerOf(control); container; container = ContainerOf(*container))
    if (*container == frame) return true;
  return false;
}

// The step through 32 unsigned bits keeps an address such as 0x80000000 from being sign-extended
// in a 64-bit build.
void* AsPointer(GameAddress address) {
  return reinterpret_cast<void*>(std::uintptr_t{static_cast<std::uint32_t>(address)});
}

}  // namespace

PlainForm::PlainForm(HANDLE game) : game_(game), weaponCaption_(Wide(KindCaption(Weapon))) {
  for (std::string_view name : AttrName) entryStarts_.push_back(Wide(name) + L"-");
  for (const ControlLayout& row : FormLayout())
    if (Inside(row.control, Control::FrmHero))
      heroContents_.push_back(
          {host_.Of(row.control), row.control == Control::frmBow || Inside(row.control, Control::frmBow)});
  for (int slot = 0; slot < BaseStatCount; ++slot) SetWindowTextW(host_.Of(txtItemNum(slot)), L"0");
  // Must follow the loop that fills heroContents_, or the frame's contents would stay enabled.
  Lock();
  PumpMessages();
}

void PlainForm::Lock() {
  EnableWindow(host_.Of(Control::CmdSave), FALSE);
  SetFrames(false, bowEnabled_);
}

std::int32_t PlainForm::ReadLong(GameAddress address) const {
  // The call's result is not checked, so a read that copies nothing yields 0.
  std::int32_t value = 0;
  SIZE_T read = 0;
  ReadProcessMemory(game_, AsPointer(address), &value, sizeof value, &read);
  return value;
}

void PlainForm::SetNumber(Control control, std::int32_t value) {
  SetWindowTextW(host_.Of(control), std::to_wstring(value).c_str());
}

void PlainForm::FitLabel(Control label) {
  HWND window = host_.Of(label);
  wchar_t caption[64];
  const int length = GetWindowTextW(window, caption, 64);
  RECT size{};
  {
    const WindowDC dc(window);
    // A window's DC starts with the system font; measuring without the form's font would give the
    // wrong size.
    const SelectedObject selected(dc, FormFont());
    DrawTextW(dc, caption, length, &size, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  }
  SetWindowPos(window, nullptr, 0, 0, size.right, size.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlainForm::SetFrames(bool heroEnabled, bool bowEnabled) {
  bowEnabled_ = bowEnabled;
  EnableWindow(host_.Of(Control::FrmHero), heroEnabled);
  // With the item frame enabled and the arrow frame not, controls marked inBow are disabled and
  // the others enabled.
  for (const Contained& control : heroContents_)
    EnableWindow(control.window, heroEnabled && (!control.inBow || bowEnabled));
}

void PlainForm::Read() {
  HWND list = host_.Of(Control::lstItem);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  const GameAddress pointer = ReadLong(ItemPtrSlot);
  // The value is dropped, but the transfer still counts towards the cost.
  ReadLong(pointer + ItemKindOffset);
  SetWindowTextW(host_.Of(Label1(0)), weaponCaption_.c_str());
  FitLabel(Label1(0));
  for (int slot = 0; slot < BaseStatCount; ++slot)
    SetNumber(txtItemNum(slot), ReadLong(pointer + BaseStatOffset + BaseStatStride * slot));
  for (int index = 0; index < AttrCount; ++index) {
    // A value of -120 follows the separator, so the entry ends in "--120".
    const std::wstring entry =
        entryStarts_[index] + std::to_wstring(ReadLong(pointer + WeaponAttrStart + AttrStride * index));
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Turning redraw back on does not repaint what was added meanwhile, so the list is invalidated.
  InvalidateRect(list, nullptr, TRUE);
  // The item frame is locked, so the arrow frame's state shows only once that opens below.
  bowEnabled_ = IsRanged(ReadLong(pointer + WeaponClassOffset));
  if (bowEnabled_) {
    SendMessageW(host_.Of(Control::cbBowDef), CB_SETCURSEL, ReadLong(pointer + ArrowHeadOffset), 0);
    SendMessageW(host_.Of(Control::cbBowCount), CB_SETCURSEL, ReadLong(pointer + ArrowPatternOffset), 0);
    SetNumber(Control::txtBowSpd, ReadLong(pointer + ArrowSpeedOffset));
    SendMessageW(host_.Of(Control::ckBow), BM_SETCHECK, ReadLong(pointer + ArrowPierceOffset), 0);
  }
  SendMessageW(host_.Of(Control::cbItemColor), CB_SETCURSEL, ReadLong(pointer + ColorIndexOffset), 0);
  EnableWindow(host_.Of(Control::CmdSave), TRUE);
  SetFrames(true, bowEnabled_);
}

void PlainForm::Paint() { UpdateWindow(host_.Window()); }

void PlainForm::Repaint() {
  // These flags only mark the areas; UpdateWindow then triggers the painting.
  RedrawWindow(host_.Window(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  UpdateWindow(host_.Window());
}

int PlainForm::Entries() const { return int(SendMessageW(host_.Of(Control::lstItem), LB_GETCOUNT, 0, 0)); }

bool PlainForm::Saveable() const { return IsWindowEnabled(host_.Of(Control::CmdSave)); }
