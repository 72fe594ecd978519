/*
 * Checks whether the item on show can be kept, and puts a kept item's values into the form.
 * ApplyKept turns down an attributes-only apply when either item has no attributes; ApplyToShown
 * then walks the field table, asks Fillable about each field and counts what it did, and the
 * notice is built from those counts. The item as read, state.asRead, stands for the window's item
 * in these checks.
 */
#include "library/ItemTransfer.h"

#include "base/MessageText.h"
#include "item/FieldNames.h"
#include "item/ItemMessages.h"
#include "library/LibraryMessages.h"

namespace {

// How the notice of an apply between items of different shapes names each: two weapons by their class.
std::string ShapeName(const Item& item, const Item& other) {
  return other.kind == Weapon ? KindAndClassName(item.kind, item.weaponClass)
                              : std::string(KindName(item.kind));
}

std::string PartsText(const ApplyOutcome& outcome) {
  // The names must stand in the order of ItemPart's values, since the same index reads
  // outcome.parts.
  constexpr std::string_view names[ItemPartCount] = {ColourPart, BaseStatsPart, AttrsPart, ArrowsPart};
  std::string text;
  for (int part = 0; part < ItemPartCount; ++part) {
    if (!outcome.parts[part]) continue;
    if (!text.empty()) text += PartsSeparator;
    text += names[part];
  }
  return text;
}

}  // namespace

std::optional<ValueFault> UnkeepableValue(const ShownItem& shown) {
  // Values that do not convert are reported first, whatever their field; the bounds are looked at
  // only when there are none.
  if (!shown.faults.empty()) return shown.faults.front();
  for (const ItemField& field : ItemFields()) {
    const auto& value = shown.item[field];
    const auto bounds = BoundsOf(field);
    // A field without a value or without bounds passes.
    if (value && bounds && !bounds->Hold(*value)) return ValueFault{field, std::string(NotInListText)};
  }
  return std::nullopt;
}

bool Fillable(const ItemState& state, const Item& kept, const ItemField& field, ApplyScope scope) {
  if (scope == ApplyScope::AttrsOnly && field.group != FieldGroup::Attr) return false;
  const ItemPart part = RowOf(field.group).part;
  return state.asRead.Shape().Has(part) && kept.Shape().Has(part);
}

ApplyOutcome ApplyToShown(FormControls& form, ItemState& state, const Item& kept, ApplyScope scope) {
  ApplyOutcome outcome;
  // Lives until the function returns, so it spans every ShowValue of the loop.
  DrawingHold hold(form);
  for (const ItemField& field : ItemFields()) {
    if (!Fillable(state, kept, field, scope)) continue;
    const auto& value = kept[field];
    // A missing value leaves the window's field alone rather than clearing it. With ten fillable
    // fields of which the kept item holds seven, filled is 7 and left is 3; fields that are not
    // fillable count in neither.
    if (!value) {
      ++outcome.left;
      continue;
    }
    ShowValue(form, state, field, *value);
    ++outcome.filled;
    outcome.parts[int(RowOf(field.group).part)] = true;
  }
  return outcome;
}

std::optional<std::string> ApplyKept(FormControls& form, ItemState& state, Dialogs& dialogs, const Item& kept,
                                     std::string_view name, ApplyScope scope) {
  const Item& onShow = state.asRead;
  // The window's item is checked first, so when both lack attributes only this message appears.
  if (scope == ApplyScope::AttrsOnly && !onShow.Shape().Has(ItemPart::Attrs)) {
    dialogs.MsgBox(NoAttrsOnShowText, MessageStyle::Information);
    return std::nullopt;
  }
  if (scope == ApplyScope::AttrsOnly && !kept.Shape().Has(ItemPart::Attrs)) {
    dialogs.MsgBox(FillIn(NoStoredAttrsText, {name, KindName(kept.kind)}), MessageStyle::Information);
    return std::nullopt;
  }
  const ApplyOutcome outcome = ApplyToShown(form, state, kept, scope);
  // Reached when the two items share no part, or the kept item has no value for the fields they
  // share.
  if (outcome.filled == 0) {
    dialogs.MsgBox(FillIn(NothingAppliedText, {name, KindName(onShow.kind)}), MessageStyle::Information);
    return std::nullopt;
  }
  const std::string filled = std::to_string(outcome.filled);
  const std::string left = std::to_string(outcome.left);
  std::string notice;
  if (scope == ApplyScope::AttrsOnly) {
    // The text names the filled count twice: 40 filled and 7 left go in as 40, 40, 7.
    notice = outcome.left == 0 ? std::string(AttrsAppliedText)
                               : FillIn(PartAttrsAppliedText, {filled, filled, left});
  } else if (kept.Shape() != onShow.Shape()) {
    // The kept item is named before the one on show, as the text expects. This notice gives no
    // count of the fields left.
    notice = FillIn(OtherKindAppliedText,
                    {name, ShapeName(kept, onShow), ShapeName(onShow, kept), PartsText(outcome), filled});
  } else {
    notice =
        outcome.left == 0 ? FillIn(AppliedText, {filled}) : FillIn(PartAppliedText, {filled, filled, left});
  }
  return notice;
}
