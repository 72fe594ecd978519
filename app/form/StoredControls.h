#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/FormControls.h"

// Form1's controls as plain values and nothing more: no window, no drawing. Start-up prepares the
// window's state in them, from which the windows are then made in one go; a benchmark of a handler over
// them measures the handler and the game transfers alone.
class StoredControls : public FormControls {
 public:
  // As stored: every control enabled and showing its stored text, every list empty, the stored caption.
  StoredControls();

  void SetEnabled(Control control, bool enabled) override;
  bool Enabled(Control control) const override;
  void SetFocus(Control control) override;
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
  const std::string& Caption() const { return caption_; }

 private:
  struct Stored {
    bool enabled = true;
    std::string text;
    std::vector<std::string> entries;
    int listIndex = -1;
    CheckState check = CheckState::Unticked;
  };
  // The single controls, then Label1(0..24), then txtItemNum(0..22).
  static constexpr int SingleCount = int(Control::SingleCount);
  static constexpr int StoredCount = SingleCount + Label1Count + txtItemNumCount;
  static int SlotOf(Control control);

  Stored& At(Control control) { return controls_[SlotOf(control)]; }
  const Stored& At(Control control) const { return controls_[SlotOf(control)]; }

  std::array<Stored, StoredCount> controls_;
  std::string caption_;
};
