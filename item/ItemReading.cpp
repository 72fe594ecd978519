/*
 * Puts the item gathered by ReadItemPass on the window and records it in the ItemState that a
 * later save works from. The whole pass is read before a control or the state is touched, so a
 * failed read leaves the last item in place unless the game has ended.
 */
#include "item/ItemReading.h"

#include <optional>
#include <string>

#include "item/AttrEntry.h"
#include "item/ItemFields.h"
#include "item/ItemMessages.h"
#include "item/ItemPass.h"

namespace {

// What the boxes show for an item without base stats.
constexpr std::string_view NoBaseStat = "0";

void ShowBaseStats(FormControls& form, ItemState& state, const ItemPass& pass) {
  for (const ItemField& field : BaseStatFields()) {
    if (const auto value = pass.values[field.id])
      ShowValue(form, state, field, *value);
    else
      form.SetText(FieldControl(field), NoBaseStat);
  }
}

// The list is made anew, one entry per attribute the item has.
void ShowAttrs(FormControls& form, const ItemPass& pass) {
  // Redraw stays off while up to 47 entries go in, and must be turned on again afterwards.
  form.SetRedraw(Control::lstItem, false);
  form.Clear(Control::lstItem);
  for (const ItemField& field : AttrFields())
    if (const auto value = pass.values[field.id])
      form.AddItem(Control::lstItem, AttrEntry(field.index, std::to_string(*value)));
  form.SetRedraw(Control::lstItem, true);
}

// Other kinds leave the arrow controls as they were; only the frame changes.
void ShowArrows(FormControls& form, ItemState& state, const ItemPass& pass) {
  form.SetEnabled(Control::frmBow, pass.shape.ranged);
  for (const ItemField& field : ArrowFields())
    if (const auto value = pass.values[field.id]) ShowValue(form, state, field, *value);
}

}  // namespace

void CmdRead_Click(GameSession& game, FormControls& form, Dialogs& dialogs) {
  const std::optional<ItemPass> pass = ReadItemPass(game.memory);
  if (!pass) {
    // A detach brings its own message, so the read error is shown only when there was none.
    if (!DetachEndedGame(game, form, dialogs, ReadFailedTitle))
      dialogs.MsgBox(ReadFailedText, MessageStyle::Error, ReadFailedTitle);
    return;
  }
  ItemState& state = game.state;
  DrawingHold hold(form);
  form.SetText(Label1(0), KindCaption(pass->shape.kind));
  ShowBaseStats(form, state, *pass);
  ShowAttrs(form, *pass);
  ShowArrows(form, state, *pass);
  ShowValue(form, state, ColourField(), *pass->values[ColourField().id]);
  // CmdSave_Click works out its addresses from ItemBase and shown, so both must come from the same
  // pass as the values on show.
  state.ItemBase = pass->itemBase;
  state.shown = pass->shape;
  state.shownClass = pass->weaponClass;
  state.asRead = pass->values;
  form.SetEnabled(Control::CmdSave, true);
  form.SetEnabled(Control::FrmHero, true);
}
