#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/form/StoredControls.h"
#include "app/form/ValueMarks.h"
#include "app/win32/BoxFrames.h"
#include "app/win32/ScopedGdi.h"
#include "item/ItemState.h"
#include "resources/resource.h"
#include "ui/FormControls.h"

// The Win32 control identifier of a control.
constexpr int ControlIdOf(Control control) { return IDC_FORM1_FIRST + int(control); }

// Form1's controls as Win32 windows. Every control is a child of the main window at client
// coordinates; the frames and the picture box are kept as a tree of their own, so that a disabled
// container disables, and greys, everything inside it while each control keeps its own state.
// The class's work is in three files: Win32Controls.cpp the controls themselves, HeldDrawing.cpp the hold
// of their drawing, MarkedValues.cpp the marks on the values they show.
class Win32Controls : public FormControls {
 public:
  // Creates the controls of the layout inside `form`, as ControlWindows.h makes them at `dpi`, each in
  // the state that `start` holds for it: making a window in its state costs far less than changing it.
  // False at the first control that cannot be created, with the system's reason left in GetLastError.
  bool Create(HWND form, HFONT font, int dpi, const StoredControls& start);
  HWND Window(Control control) const;

  // From now on shows which values differ from those `state` holds as read (ValueMarks.h): the boxes,
  // lstItem's entries, the drop-down lists' fields and the check box take their marks' colours.
  void MarkValues(const ItemState& state);
  // Takes the marks anew and draws again each control, or entry, whose mark has changed; while drawing is
  // held, the release does it once for all.
  void UpdateMarks();
  // The answer to a message of the window that holds the controls about how they draw: the lists'
  // entries, which the window must hand on for the lists to draw at all, and once values are marked
  // their colours, a change of the system's colours or theme, and a value typed or picked. Nothing for
  // any other message, and for those that the window is still to handle.
  std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam);

  void SetEnabled(Control control, bool enabled) override;
  bool Enabled(Control control) const override;
  void SetFocus(Control control) override;
  // The control that a handler last gave the focus, once; nullptr for none. The form gives it the focus
  // when it is activated, and forgets it when it is deactivated, which keeps the control the user was in.
  HWND TakeFocusOnActivation();
  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  void AddItem(Control list, std::string_view entry) override;
  void RemoveItem(Control list, int index) override;
  void Clear(Control list) override;
  int ListCount(Control list) const override;
  std::string ListText(Control list, int index) const override;
  void SetListText(Control list, int index, std::string_view entry) override;
  int ListIndex(Control list) const override;
  void SetListIndex(Control list, int index) override;
  void SetRedraw(Control list, bool redraw) override;
  void HoldDrawing() override;
  void ReleaseDrawing() override;
  CheckState Check(Control box) const override;
  void SetCheck(Control box, CheckState state) override;
  void SetCaption(std::string_view caption) override;

 private:
  // Background, border and contents, painted before RedrawWindow returns.
  static constexpr UINT FullRedraw = RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW;

  // Sends a list message to lstItem or to a drop-down list, picking the one of the two messages.
  LRESULT ListMessage(Control list, UINT listBoxMessage, UINT comboBoxMessage, WPARAM wParam = 0,
                      LPARAM lParam = 0) const;
  bool InsideEnabled(Control control) const;  // every container around it is enabled
  bool StateChanges(Control control) const;   // its window is yet to take the state it is given
  bool FrameChanges(Control control) const;   // so is a container around it
  void ApplyEnabled();
  void ApplyFocus();
  void FitCaption(Control label);
  // How a change of a control shows while drawing is held: only at the next paint, at once, or leaving
  // the form's ground to paint too.
  enum class HeldChange { Later, AtOnce, Ground };
  void BeforeChange(HWND window, HeldChange change);
  void Conceal(HWND window);
  void ShowConcealed();
  void ConcealForm();
  void TakeContexts();
  // While drawing is held: notes where `window`, or the part of it, is now, so that the release paints
  // it there if the form is concealed.
  void NoteChange(HWND window, const RECT* part = nullptr);
  void PaintChanges();
  std::optional<Control> ControlOf(HWND window) const;
  // Draws again the control, or lstItem's entry, that shows the field.
  void RedrawMark(const ItemField& field);
  void RedrawMarked();

  HWND form_ = nullptr;
  HFONT font_ = nullptr;
  std::map<Control, HWND> windows_;
  std::map<Control, bool> enabled_;
  int holds_ = 0;
  struct ConcealedWindow {
    HWND window;
    std::unique_ptr<WindowDC> context;
  };
  std::vector<ConcealedWindow> concealed_;  // controls marked not visible, with their contexts
  bool formConcealed_ = false;              // the form marked not visible
  std::vector<std::unique_ptr<WindowDC>>
      keptContexts_;           // while the form is concealed: every control's, and its
  std::vector<RECT> changed_;  // while held: where controls changed, in the form's client coordinates
  bool captionChanged_ = false;
  std::optional<Control> focus_;  // the control to be given the focus, while drawing is held
  HWND focusOnActivation_ = nullptr;
  std::optional<ValueMarks> marks_;
  BoxFrames frames_;           // the boxes' frames, red while a box's value cannot be saved
  bool highContrast_ = false;  // the system's high-contrast theme is on: no text colours of our own
};
