/*
 * Turns an item into what the controls show and back again. ShowItem walks ItemFields and fills a
 * control or a list entry for each field that has a value, and TakeItem walks the same fields and
 * converts what stands there. Showing and reading back depend on the same field.shown kinds, so
 * the two switches, in ShowValue and ValueOnShow, must change together. A value that a drop-down
 * list or the check box cannot express survives the trip as an extra entry or in
 * state.unshownArrowPierce.
 */
#include "item/ItemWindow.h"

#include "base/RunTimeError.h"
#include "base/TextToLong.h"
#include "item/AttrEntry.h"

namespace {

// What the boxes show for an item without base stats.
constexpr std::string_view NoBaseStat = "0";

int ListSize(const ItemField& field) { return int(RowOf(field.group).list.size()); }

// A value outside the field's bounds is added right after the fixed entries, at index size. With
// four colours, a colour of 7 becomes entry 4 with the text "7"; ValueOnShow finds that index 4 is
// not below 4 and converts the text back to 7.
void ShowChoice(FormControls& form, const ItemField& field, std::int32_t value) {
  const Control list = FieldControl(field);
  const int size = ListSize(field);
  // The extra entry stands for the value of the previous read only.
  while (form.ListCount(list) > size) form.RemoveItem(list, size);
  if (BoundsOf(field)->Hold(value)) {
    form.SetListIndex(list, value);
    return;
  }
  form.AddItem(list, std::to_string(value));
  form.SetListIndex(list, size);
}

void ShowCheck(FormControls& form, ItemState& state, const ItemField& field, std::int32_t value) {
  // Cleared first, so that a number kept for an earlier weapon cannot be given back for this one.
  state.unshownArrowPierce.reset();
  if (BoundsOf(field)->Hold(value)) {
    form.SetCheck(FieldControl(field), CheckState(value));
    return;
  }
  form.SetCheck(FieldControl(field), CheckState::Greyed);
  state.unshownArrowPierce = value;
}

// The value on show, converted as a save converts it; throws RunTimeError when it does not convert.
std::int32_t ValueOnShow(const FormControls& form, const ItemState& state, const ItemField& field) {
  const Control control = FieldControl(field);
  switch (RowOf(field.group).shown) {
    case Shown::Box:
      return TextToLong(form.Text(control));
    case Shown::Entry:
      return EntryValue(form.ListText(control, field.index));
    case Shown::Choice: {
      // The selected position, -1 for none; the extra entry gives its number.
      const int index = form.ListIndex(control);
      if (index < ListSize(field)) return index;
      return TextToLong(form.ListText(control, index));
    }
    case Shown::Check: {
      const CheckState shown = form.Check(control);
      if (shown == CheckState::Greyed && state.unshownArrowPierce) return *state.unshownArrowPierce;
      return std::int32_t(shown);
    }
  }
  return 0;
}

}  // namespace

const ValueFault* ShownItem::FaultOf(const ItemField& field) const {
  for (const ValueFault& fault : faults)
    if (fault.field.id == field.id) return &fault;
  return nullptr;
}

ShownItem TakeItem(const FormControls& form, const ItemState& state) {
  ShownItem shown;
  shown.item.kind = state.asRead.kind;
  shown.item.weaponClass = state.asRead.weaponClass;
  const ItemShape shape = state.asRead.Shape();
  for (const ItemField& field : ItemFields()) {
    if (!shape.Has(RowOf(field.group).part)) continue;
    // Caught per field, so that one bad text does not end the pass. The assignment is skipped
    // then, so callers must look at faults before they use the field's value.
    try {
      shown.item[field] = ValueOnShow(form, state, field);
    } catch (const RunTimeError& error) {
      shown.faults.push_back({field, error.what()});
    }
  }
  return shown;
}

void ShowItem(FormControls& form, ItemState& state, const Item& item) {
  const ItemShape shape = item.Shape();
  form.SetText(Label1(0), KindCaption(item.kind));
  form.SetRedraw(Control::lstItem, false);
  form.Clear(Control::lstItem);
  for (const ItemField& field : ItemFields()) {
    const bool has = shape.Has(RowOf(field.group).part);
    form.SetEnabled(InputControl(field), has);
    if (const auto& value = item[field]; has && value) {
      // Entries are appended to an emptied list, and ValueOnShow later looks them up by
      // field.index, so the attributes must come in index order with none left out.
      if (field.group == FieldGroup::Attr)
        form.AddItem(Control::lstItem, AttrEntry(field.index, std::to_string(*value)));
      else
        ShowValue(form, state, field, *value);
    } else if (!has && field.group == FieldGroup::BaseStat) {
      form.SetText(FieldControl(field), NoBaseStat);
    }
  }
  form.SetRedraw(Control::lstItem, true);
}

void ShowValue(FormControls& form, ItemState& state, const ItemField& field, std::int32_t value) {
  switch (RowOf(field.group).shown) {
    case Shown::Box:
      return form.SetText(FieldControl(field), std::to_string(value));
    case Shown::Entry:
      return ShowAttrText(form, field, std::to_string(value));
    case Shown::Choice:
      return ShowChoice(form, field, value);
    case Shown::Check:
      return ShowCheck(form, state, field, value);
  }
}

void ShowAttrText(FormControls& form, const ItemField& field, std::string_view text) {
  form.SetListText(FieldControl(field), field.index, AttrEntry(field.index, text));
}

void ShowItemOpen(FormControls& form, ItemState& state) {
  state.open = true;
  form.SetEnabled(Control::CmdSave, true);
  form.SetEnabled(Control::FrmHero, true);
}

void ShowItemClosed(FormControls& form, ItemState& state) {
  state.open = false;
  DrawingHold hold(form);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
  // With the same release, so that the focus leaving "保存(&S)" never stops on another control on its way.
  form.SetFocus(Control::CmdRead);
}

void ckBow_Click(FormControls& form) {
  // Only the box changes here: unshownArrowPierce stays set, but ValueOnShow ignores it once the
  // box is no longer greyed.
  const bool ticked = form.Check(Control::ckBow) == CheckState::Ticked;
  form.SetCheck(Control::ckBow, ticked ? CheckState::Unticked : CheckState::Ticked);
}
