#pragma once

#include <string>
#include <string_view>

// Every control of Form1. Label1 and txtItemNum are control arrays, named through the functions below.
enum class Control : int {
  FrmHero,
  CmdInit,
  CmdRead,
  CmdSave,
  CmdExit,
  Picture1,
  cbItemColor,
  lstItem,
  cmdModRead,
  cmdModSave,
  Label2,
  frmBow,
  ckBow,
  cbBowDef,
  cbBowCount,
  txtBowSpd,
  SingleCount,            // not a control: how many single controls come before it
  Label1First = 100,      // Label1(0) .. Label1(24)
  txtItemNumFirst = 200,  // txtItemNum(0) .. txtItemNum(22)
};

inline constexpr int Label1Count = 25;
inline constexpr int txtItemNumCount = 23;

constexpr Control Label1(int index) { return Control(int(Control::Label1First) + index); }
constexpr Control txtItemNum(int index) { return Control(int(Control::txtItemNumFirst) + index); }

enum class CheckState { Unticked = 0, Ticked = 1, Greyed = 2 };

// What the rest of the program may do with the window's controls. Texts are UTF-8.
class FormControls {
 public:
  virtual ~FormControls() = default;

  // Buttons and frames. A control inside a disabled frame takes no input, whatever its own state.
  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual bool Enabled(Control control) const = 0;
  // Gives the keyboard focus to a control that takes input, within the window the user is in. While
  // drawing is held, at the release.
  virtual void SetFocus(Control control) = 0;

  // Text boxes; SetText also sets a label's caption.
  virtual std::string Text(Control control) const = 0;
  virtual void SetText(Control control, std::string_view text) = 0;

  // Lists: lstItem and the three drop-down lists. Entries keep the order in which they were added.
  virtual void AddItem(Control list, std::string_view entry) = 0;
  virtual void RemoveItem(Control list, int index) = 0;
  virtual void Clear(Control list) = 0;
  virtual int ListCount(Control list) const = 0;
  // The empty text for an index at or past the end.
  virtual std::string ListText(Control list, int index) const = 0;
  virtual void SetListText(Control list, int index, std::string_view entry) = 0;
  // -1 when no entry is selected.
  virtual int ListIndex(Control list) const = 0;
  virtual void SetListIndex(Control list, int index) = 0;
  // Holds back drawing of a list while it is filled, so that it does not flicker; turning it back on
  // draws the list once, at once.
  virtual void SetRedraw(Control list, bool redraw) = 0;

  // Holds back drawing of the whole window while a handler changes many of its controls, so that none
  // is drawn half changed or more than once. Holds nest; the last release draws every control that
  // changed once, at once.
  virtual void HoldDrawing() = 0;
  virtual void ReleaseDrawing() = 0;

  virtual CheckState Check(Control box) const = 0;
  virtual void SetCheck(Control box, CheckState state) = 0;

  // The caption of the window itself.
  virtual void SetCaption(std::string_view caption) = 0;
};

// Drawing held for the length of a scope.
class DrawingHold {
 public:
  explicit DrawingHold(FormControls& form) : form_(form) { form_.HoldDrawing(); }
  ~DrawingHold() { form_.ReleaseDrawing(); }
  DrawingHold(const DrawingHold&) = delete;
  DrawingHold& operator=(const DrawingHold&) = delete;

 private:
  FormControls& form_;
};
