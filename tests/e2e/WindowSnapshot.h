#pragma once

// The item's controls as the window shows them, read from outside in one go, so that a test compares
// the whole window at once.
#include <windows.h>

#include <string>
#include <vector>

#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "ui/FormControls.h"

namespace steps {

// A drop-down list as the user sees it.
struct ShownList {
  int selected = -1;  // -1: none
  std::string text;   // what the closed list shows
  std::vector<std::string> entries;

  bool operator==(const ShownList&) const = default;
};

struct WindowSnapshot {
  std::string kindCaption;                        // Label1(0)
  ShownList color;                                // cbItemColor
  std::vector<std::string> baseStats;             // txtItemNum(0) to txtItemNum(BaseStatCount - 1)
  std::vector<std::string> entries;               // lstItem
  bool baseStatsOpen = false;                     // every base-stat box enabled (none: false too)
  bool attrsOpen = false;                         // lstItem enabled
  bool arrows = false;                            // frmBow enabled
  ShownList head, pattern;                        // cbBowDef, cbBowCount
  std::string speed;                              // txtBowSpd
  int check = BST_UNCHECKED;                      // ckBow
  bool read = false, save = false, hero = false;  // CmdRead, CmdSave and FrmHero enabled

  bool operator==(const WindowSnapshot&) const = default;
};

inline ShownList ShownListOf(const EditorDriver& editor, Control list) {
  return {editor.Selected(list), editor.Text(list), editor.Entries(list)};
}

inline WindowSnapshot Capture(const EditorDriver& editor) {
  WindowSnapshot shown;
  shown.kindCaption = editor.Text(Label1(0));
  shown.color = ShownListOf(editor, Control::cbItemColor);
  for (int slot = 0; slot < BaseStatCount; ++slot) shown.baseStats.push_back(editor.Text(txtItemNum(slot)));
  shown.entries = editor.Entries(Control::lstItem);
  shown.baseStatsOpen = true;
  for (int slot = 0; slot < BaseStatCount; ++slot) shown.baseStatsOpen &= editor.Enabled(txtItemNum(slot));
  shown.attrsOpen = editor.Enabled(Control::lstItem);
  shown.arrows = editor.Enabled(Control::frmBow);
  shown.head = ShownListOf(editor, Control::cbBowDef);
  shown.pattern = ShownListOf(editor, Control::cbBowCount);
  shown.speed = editor.Text(Control::txtBowSpd);
  shown.check = editor.CheckState(Control::ckBow);
  shown.read = editor.Enabled(Control::CmdRead);
  shown.save = editor.Enabled(Control::CmdSave);
  shown.hero = editor.Enabled(Control::FrmHero);
  return shown;
}

}  // namespace steps
