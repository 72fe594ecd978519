#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/FormControls.h"

// The window's controls as plain data, with the behaviour of the Win32 controls that the logic relies on.
class FakeForm : public FormControls {
 public:
  void SetEnabled(Control control, bool enabled) override {
    Changed(control);
    disabled_[control] = !enabled;
  }
  bool Enabled(Control control) const override {
    auto it = disabled_.find(control);
    return it == disabled_.end() || !it->second;
  }
  // A disabled control does not take the focus.
  void SetFocus(Control control) override {
    if (Enabled(control)) focus_ = control;
  }
  std::optional<Control> Focus() const { return focus_; }

  std::string Text(Control control) const override { return Get(texts_, control); }
  void SetText(Control control, std::string_view text) override {
    Changed(control);
    texts_[control] = std::string(text);
  }

  void AddItem(Control list, std::string_view entry) override {
    Changed(list);
    lists_[list].emplace_back(entry);
  }
  void RemoveItem(Control list, int index) override {
    Changed(list);
    auto& entries = lists_[list];
    if (index < 0 || index >= int(entries.size())) return;
    entries.erase(entries.begin() + index);
    int& selected = selected_[list];
    if (selected == index)
      selected = -1;
    else if (selected > index)
      --selected;
  }
  void Clear(Control list) override {
    Changed(list);
    lists_[list].clear();
    selected_[list] = -1;
  }
  int ListCount(Control list) const override { return int(Entries(list).size()); }
  std::string ListText(Control list, int index) const override {
    const auto& entries = Entries(list);
    return index >= 0 && index < int(entries.size()) ? entries[index] : std::string();
  }
  void SetListText(Control list, int index, std::string_view entry) override {
    Changed(list);
    auto& entries = lists_[list];
    if (index >= 0 && index < int(entries.size())) entries[index] = std::string(entry);
  }
  int ListIndex(Control list) const override {
    auto it = selected_.find(list);
    return it == selected_.end() ? -1 : it->second;
  }
  // Like CB_SETCURSEL: an index outside the list leaves no entry selected.
  void SetListIndex(Control list, int index) override {
    Changed(list);
    selected_[list] = index >= 0 && index < ListCount(list) ? index : -1;
  }
  void SetRedraw(Control list, bool redraw) override { redraw_[list] = redraw; }
  void HoldDrawing() override { ++holds_; }
  void ReleaseDrawing() override {
    if (--holds_ == 0) ++windowDraws;
  }

  CheckState Check(Control box) const override {
    auto it = checks_.find(box);
    return it == checks_.end() ? CheckState::Unticked : it->second;
  }
  void SetCheck(Control box, CheckState state) override {
    Changed(box);
    checks_[box] = state;
  }

  void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
  const std::string& Caption() const { return caption_; }

  // For tests: the entries of a list, and whether its drawing is held back.
  const std::vector<std::string>& Entries(Control list) const {
    static const std::vector<std::string> none;
    auto it = lists_.find(list);
    return it == lists_.end() ? none : it->second;
  }
  bool Redraws(Control list) const {
    auto it = redraw_.find(list);
    return it == redraw_.end() || it->second;
  }
  bool Held() const { return holds_ > 0; }
  // Controls changed while they were drawn, in order: neither the window's drawing nor, for a list, its
  // own was held back. Tests clear it once the window is set up.
  std::vector<Control> drawnChanges;
  // How often the release of a hold drew the whole window.
  int windowDraws = 0;
  void ForgetDrawing() {
    drawnChanges.clear();
    windowDraws = 0;
  }

 private:
  void Changed(Control control) {
    if (holds_ == 0 && Redraws(control)) drawnChanges.push_back(control);
  }
  static std::string Get(const std::map<Control, std::string>& map, Control control) {
    auto it = map.find(control);
    return it == map.end() ? std::string() : it->second;
  }

  std::map<Control, bool> disabled_;
  std::optional<Control> focus_;
  std::map<Control, std::string> texts_;
  std::map<Control, std::vector<std::string>> lists_;
  std::map<Control, int> selected_;
  std::map<Control, bool> redraw_;
  int holds_ = 0;
  std::map<Control, CheckState> checks_;
  std::string caption_;
};
