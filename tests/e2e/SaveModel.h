#pragma once

// What one press of "保存(&S)" must leave in the game's record: each value of the window, converted as
// the editor converts it, written in the editor's order onto the record as it was before; or, when a
// value cannot be converted, the record as it was, and the first such value named.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/RunTimeError.h"
#include "base/TextToLong.h"
#include "e2e/Steps.h"
#include "e2e/WindowSnapshot.h"
#include "item/AttrEntry.h"
#include "item/ItemRecord.h"
#include "support/EditorDriver.h"
#include "ui/FormControls.h"

namespace steps {

// A value as a save converts it: the number, or the run-time error that stops the save there.
using SaveValue = std::variant<std::int32_t, RunTimeErrorKind>;

// The two failures differ only in their descriptions.
inline RunTimeErrorKind KindOf(const RunTimeError& error) {
  return error.what() == std::string(OverflowText) ? RunTimeErrorKind::Overflow
                                                   : RunTimeErrorKind::TypeMismatch;
}

inline SaveValue Converted(const std::string& text) {
  try {
    return TextToLong(text);
  } catch (const RunTimeError& error) {
    return KindOf(error);
  }
}

inline SaveValue EntryConverted(const std::string& entry) {
  try {
    return EntryValue(entry);
  } catch (const RunTimeError& error) {
    return KindOf(error);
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

// A drop-down list's value: the selected position, or the number of the extra entry that follows the
// catalogue's entries.
inline SaveValue ChoiceOf(const ShownList& list, std::size_t catalogueSize) {
  if (list.selected < int(catalogueSize)) return list.selected;
  return Converted(list.entries.at(list.selected));
}

// The values a save takes from what the window shows. `unshownPierce` is the ArrowPierce read that the
// check box could not show: it stands for the greyed box.
inline SaveInput InputOf(const WindowSnapshot& shown, std::optional<std::int32_t> unshownPierce = {}) {
  SaveInput input;
  input.color = ChoiceOf(shown.color, ColourList.size());
  for (int slot = 0; slot < BaseStatCount; ++slot) input.baseStats[slot] = Converted(shown.baseStats[slot]);
  for (int h = 0; h < AttrCount; ++h)
    input.attrs[h] =
        h < int(shown.entries.size()) ? EntryConverted(shown.entries[h]) : RunTimeErrorKind::TypeMismatch;
  input.arrows = shown.arrows;
  input.head = ChoiceOf(shown.head, ArrowHeadList.size());
  input.pattern = ChoiceOf(shown.pattern, ArrowPatternList.size());
  input.speed = Converted(shown.speed);
  input.pierce = shown.check == BST_INDETERMINATE && unshownPierce ? *unshownPierce : shown.check;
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
  return BaseStatCaption[slot].empty() ? std::string("基本属性") + std::to_string(slot)
                                       : std::string(BaseStatCaption[slot]);
}

inline ModelledSave ModelSave(std::vector<std::uint8_t> record, const SaveInput& input) {
  const std::vector<std::uint8_t> before = record;
  ModelledSave save;
  // False once a value has failed: nothing after it is written.
  const auto put = [&](std::int32_t offset, const SaveValue& value, const std::string& field) {
    if (const auto* error = std::get_if<RunTimeErrorKind>(&value)) {
      save.outcome = SaveOutcome::Failed;
      save.field = field;
      save.error = *error;
      return false;
    }
    Put(record, offset, std::get<std::int32_t>(value));
    return true;
  };
  const auto finish = [&] {
    save.record = save.outcome == SaveOutcome::Failed ? before : record;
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
