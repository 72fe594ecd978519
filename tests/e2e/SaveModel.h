#pragma once

// What one press of "保存(&S)" must leave in the game's record: each value of the window, converted as
// the editor converts it, written in the editor's order onto the record as it was before, up to the
// first value that cannot be converted.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "e2e/EditorSteps.h"
#include "game/RunTimeError.h"
#include "game/TextToLong.h"
#include "item/AttrEntry.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "ui/FormControls.h"

namespace steps {

// A value as a save converts it: the number, or the run-time error that stops the save there.
using SaveValue = std::variant<std::int32_t, RunTimeErrorKind>;

inline SaveValue Converted(const std::string& text) {
  try {
    return TextToLong(text);
  } catch (const RunTimeError& error) {
    return error.Kind();
  }
}

inline SaveValue EntryConverted(const std::string& entry) {
  try {
    return EntryValue(entry);
  } catch (const RunTimeError& error) {
    return error.Kind();
  }
}

// The values a save takes from the window, in the order it writes them.
struct SaveInput {
  SaveValue color = 0;
  std::array<SaveValue, BaseStatCount> baseStats{};
  std::array<SaveValue, AttrCount> attrs{};
  bool arrows = false;  // frmBow enabled
  SaveValue head = 0, pattern = 0, speed = 0, pierce = 0;

  bool operator==(const SaveInput&) const = default;
};

// A drop-down list as the window shows it.
struct ShownList {
  int selected = -1;
  std::vector<std::string> entries;
};

// The item's controls, read from the window once.
struct Screen {
  std::string kindCaption;
  ShownList color;
  std::vector<std::string> baseStats;
  std::vector<std::string> entries;
  bool arrows = false;  // frmBow enabled
  ShownList head, pattern;
  std::string speed;
  int check = BST_UNCHECKED;
};

inline ShownList CaptureList(const EditorDriver& editor, Control list) {
  return {editor.Selected(list), editor.Entries(list)};
}

inline Screen Capture(const EditorDriver& editor) {
  Screen screen;
  screen.kindCaption = editor.Text(Label1(0));
  screen.color = CaptureList(editor, Control::cbItemColor);
  for (int slot = 0; slot < BaseStatCount; ++slot) screen.baseStats.push_back(editor.Text(txtItemNum(slot)));
  screen.entries = editor.Entries(Control::lstItem);
  screen.arrows = editor.Enabled(Control::frmBow);
  screen.head = CaptureList(editor, Control::cbBowDef);
  screen.pattern = CaptureList(editor, Control::cbBowCount);
  screen.speed = editor.Text(Control::txtBowSpd);
  screen.check = editor.CheckState(Control::ckBow);
  return screen;
}

// A drop-down list's value: the selected position, or the number of the extra entry that follows the
// catalogue's entries.
inline SaveValue ChoiceOf(const ShownList& list, std::size_t catalogueSize) {
  if (list.selected < int(catalogueSize)) return list.selected;
  return Converted(list.entries.at(list.selected));
}

// The values a save takes from what the window shows. `unshownPierce` is the ArrowPierce read that the
// check box could not show: it stands for the greyed box.
inline SaveInput InputOf(const Screen& screen, std::optional<std::int32_t> unshownPierce = {}) {
  SaveInput input;
  input.color = ChoiceOf(screen.color, ColorList.size());
  for (int slot = 0; slot < BaseStatCount; ++slot) input.baseStats[slot] = Converted(screen.baseStats[slot]);
  for (int h = 0; h < AttrCount; ++h)
    input.attrs[h] =
        h < int(screen.entries.size()) ? EntryConverted(screen.entries[h]) : RunTimeErrorKind::TypeMismatch;
  input.arrows = screen.arrows;
  input.head = ChoiceOf(screen.head, ArrowHeadList.size());
  input.pattern = ChoiceOf(screen.pattern, ArrowPatternList.size());
  input.speed = Converted(screen.speed);
  input.pierce = screen.check == BST_INDETERMINATE && unshownPierce ? *unshownPierce : screen.check;
  return input;
}

inline SaveInput ShownInput(const EditorDriver& editor) { return InputOf(Capture(editor)); }

enum class SaveOutcome { Saved, Refused, Failed };

struct ModelledSave {
  std::vector<std::uint8_t> record;
  SaveOutcome outcome = SaveOutcome::Saved;
  std::string field;  // a failed save's message names this field
  RunTimeErrorKind error = RunTimeErrorKind::TypeMismatch;
};

inline std::string BaseStatName(int slot) {
  return BaseStatCaption[slot].empty() ? "基本属性" + std::to_string(slot)
                                       : std::string(BaseStatCaption[slot]);
}

inline ModelledSave ModelSave(std::vector<std::uint8_t> record, const SaveInput& input) {
  ModelledSave save;
  // False once a value has failed: nothing after it is written.
  const auto put = [&](std::int32_t offset, const SaveValue& value, const std::string& field) {
    if (const auto* error = std::get_if<RunTimeErrorKind>(&value)) {
      save.outcome = SaveOutcome::Failed;
      save.field = field;
      save.error = *error;
      return false;
    }
    PutLong(record, offset, std::get<std::int32_t>(value));
    return true;
  };
  const auto finish = [&] {
    save.record = record;
    return save;
  };

  if (!put(ColorIndexOffset, input.color, "物品颜色")) return finish();
  const std::int32_t kind = LongAt(record, ItemKindOffset);
  const auto attrStart = AttrStart(kind);
  if (!attrStart) {
    save.outcome = SaveOutcome::Refused;
    return finish();
  }
  if (HasBaseStats(kind))
    for (int slot = 0; slot < BaseStatCount; ++slot)
      if (!put(BaseStatOffset + BaseStatStride * slot, input.baseStats[slot], BaseStatName(slot)))
        return finish();
  for (int h = 0; h < AttrCount; ++h)
    if (!put(*attrStart + AttrStride * h, input.attrs[h], std::string(AttrName[h]))) return finish();
  if (input.arrows && put(ArrowHeadOffset, input.head, "箭头种类") &&
      put(ArrowPatternOffset, input.pattern, "箭支数量") && put(ArrowSpeedOffset, input.speed, "箭支速度"))
    put(ArrowPierceOffset, input.pierce, "箭支贯穿");
  return finish();
}

// The words of a run-time error's description in a failure message.
inline std::string Description(RunTimeErrorKind error) { return RunTimeError(error).what(); }

}  // namespace steps
